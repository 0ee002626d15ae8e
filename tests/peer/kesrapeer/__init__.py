"""Loopback login server and gateway of the game connection, for tests (standard library only)."""
