"""What the benchmarks' runners that time programs round after round share: the order of a round, which
turns from round to round so that a busy machine slows every program alike, and the quartiles of a
round-by-round figure."""
import statistics


def turned(items, round_number):
    """The items in the order of round `round_number`: each round starts one further along."""
    turn = round_number % len(items)
    return items[turn:] + items[:turn]


def quartiles(values):
    """The first quartile, the median and the third quartile."""
    if len(values) < 2:
        return values[0], values[0], values[0]
    low, middle, high = statistics.quantiles(values, n=4)
    return low, statistics.median(values), high
