"""The C library's 48-bit generator (srand48/lrand48) re-done, and the drop offset the battle
draws from it, for the test scripts beside this file."""

A, C, MASK = 0x5DEECE66D, 0xB, (1 << 48) - 1


class Rand48:
    def __init__(self, seed):
        # srand48: the seed's low 32 bits above 0x330E.
        self.state = (((seed & 0xFFFFFFFF) << 16) | 0x330E) & MASK

    def lrand48(self):
        self.state = (A * self.state + C) & MASK
        return self.state >> 17


def offset(rand):
    """One coordinate of a drop's resting place: a distance lrand48() % 60, then a side
    lrand48() % 100, the distance taken negative when the side is 50 or less."""
    distance = rand.lrand48() % 60
    side = rand.lrand48() % 100
    return -distance if side <= 50 else distance
