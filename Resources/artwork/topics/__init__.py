"""One module a topic. Each has `pictures()`, which yields its pictures."""
