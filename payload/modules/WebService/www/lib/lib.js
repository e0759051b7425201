// test payload
