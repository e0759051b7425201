installed with the client
