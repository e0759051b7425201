-- test payload
conf = { wall = 1 }
