#!/usr/bin/env python3
"""Writes math_reference.txt and math_hard_cases.txt: reference values of the engine's
mathematics, computed with mpmath at thousands of bits and rounded once to the nearest double.

    python3 tests/engine/math_reference.py > tests/engine/math_reference.txt
    python3 tests/engine/math_reference.py hard > tests/engine/math_hard_cases.txt

Needs Debian's python3-mpmath; the tests read the files and need nothing. The arguments cover
the whole double range, from the smallest subnormal to the largest double, with the values
that are hard to get right (huge arguments of sin, cos and tan, results that are subnormal
or just below overflow) and random ones (fixed seed, so the file is the same each time).
"""

import math
import random
import struct
import sys

import mpmath

PRECISIONS = (2400, 4800)  # each value is computed at both and must agree
SMALLEST = 5e-324
LARGEST = 1.7976931348623157e308


def bits(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def from_bits(b):
    return struct.unpack("<d", struct.pack("<Q", b))[0]


def nearest_double(y):
    """The double nearest to the mpf y (ties cannot occur for these functions' results
    unless exact, and an exact result is a double already); NaN for a complex y, such as
    a negative base's fractional power."""
    if isinstance(y, mpmath.mpc):
        return math.nan
    if y == 0:
        return 0.0
    _, exponent = mpmath.frexp(y)  # |y| = m * 2^exponent, 1/2 <= m < 1
    quantum = max(int(exponent) - 53, -1074)
    steps = int(mpmath.nint(mpmath.ldexp(y, -quantum)))
    if steps == 0:
        return math.copysign(0.0, float(mpmath.sign(y)))
    try:
        return math.ldexp(steps, quantum)
    except OverflowError:
        return math.copysign(math.inf, steps)


def reference(function, args):
    results = set()
    for precision in PRECISIONS:
        with mpmath.workprec(precision):
            value = FUNCTIONS[function](*[mpmath.mpf(a) for a in args])
            results.add(nearest_double(value))
    assert len(results) == 1 or all(math.isnan(r) for r in results), (function, args, results)
    return results.pop()


FUNCTIONS = {
    "sin": mpmath.sin,
    "cos": mpmath.cos,
    "tan": mpmath.tan,
    "atan": mpmath.atan,
    "exp": mpmath.exp,
    "log": mpmath.log,
    "sqrt": mpmath.sqrt,
    "pow": mpmath.power,
}

rng = random.Random(20261222)


def any_magnitude(count):
    """Positive doubles spread evenly over the exponents, subnormals included."""
    return [from_bits(rng.randrange(1, 0x7FF) << 52 | rng.getrandbits(52)) for _ in range(count)] + [
        from_bits(rng.getrandbits(52) | 1) for _ in range(count // 10)
    ]


def signed(values):
    return [v if rng.getrandbits(1) else -v for v in values]


EDGES = [SMALLEST, 2.2250738585072009e-308, 2.2250738585072014e-308, 1e-300, 1e-20, 0.5, 1.0, 2.0, 10.0, LARGEST]
# Arguments whose reduction by pi needs many of its digits: those that broke the
# cross-compiled build, the double nearest a multiple of pi/2 (6381956970095103 * 2^797),
# and doubles near small multiples of pi/2.
TRIGONOMETRIC = [
    1.69006044395287e81,
    63318754129.0,
    6381956970095103 * 2.0**797,
    1e22,
    2.0**1023,
    math.pi,
    math.pi / 2,
    2 * math.pi,
    355.0,
    103993.0,
    1e15 * math.pi,
    0.78539816339744828,
] + [k * math.pi / 2 for k in range(1, 9)]


def reference_cases():
    """The values that are hard to get right and random ones over the whole double range."""
    cases = []
    for name in ("sin", "cos", "tan"):
        cases += [(name, (x,)) for x in signed(EDGES + TRIGONOMETRIC + any_magnitude(200))]
    cases += [("atan", (x,)) for x in signed(EDGES + any_magnitude(200))]
    cases += [("log", (x,)) for x in EDGES + any_magnitude(200) + [1 + 2.0**-52, 1 - 2.0**-53, 2.718281828459045]]
    cases += [("sqrt", (x,)) for x in EDGES + any_magnitude(200) + [4.0, 2.0, 1e300]]
    # exp: results from the subnormals to overflow, and arguments too small to move it off 1.
    exp_args = [rng.uniform(-745.2, 709.8) for _ in range(200)] + signed(any_magnitude(40))
    exp_args += [709.78, 709.7827128933840, 709.79, -708.4, -744.4, -745.1, -745.2, 1e-300, -1e-18, 1.0, -1.0, 50.0]
    cases += [("exp", (x,)) for x in exp_args]
    # pow: results spread over the whole range, from random bases and exponents.
    for _ in range(200):
        base = any_magnitude(1)[0]
        if base == 1.0:
            continue
        target = rng.uniform(-1080, 1030)  # log2 of the result, a little beyond both ends
        cases.append(("pow", (base, target / math.log2(base))))
    cases += [
        ("pow", args)
        for args in [
            (2.0, 10.0),
            (10.0, -5.0),
            (-2.0, 3.0),
            (-2.0, 1023.0),
            (-2.0, 1024.0),
            (-8.0, 1 / 3),
            (0.5, 1074.0),
            (0.5, 1075.0),
            (1 + 2.0**-52, 2.0**60),
            (1 - 2.0**-53, 2.0**62),
            (LARGEST, 0.5),
            (SMALLEST, 0.5),
            (SMALLEST, -0.5),
            (3.0, 0.0),
            (1.0, 1e308),
            (7.0, 0.5),
            (1e10, 30.0),
            (1e10, 31.0),
        ]
    ]

    # pow: the small whole powers, computed in double where that is exact or one rounding: a
    # tie of a square, odd powers of negative bases, powers just too long to be exact, and
    # results that overflow, underflow or are subnormal.
    WHOLE_POWER_BASES = [17.0, -96.0, 9.46, -960606.9192, 0.0909, 134217727.0, 208063.0, 208064.0, 208065.0, -3.0]
    WHOLE_POWER_BASES += [2.0**-300, -(2.0**-400), 2.0**-1000, 0.5, 1e-200, 1e200, LARGEST, SMALLEST, 10.0]
    cases += [("pow", (base, float(n))) for n in (0, 1, 2, 3, 4, 7, 64, 65) for base in WHOLE_POWER_BASES]
    return cases


def typed(low, high, decimals, rand):
    """A number from low to high with the given decimals, as keys type it."""
    return float(f"{rand.uniform(low, high):.{decimals}f}")


def hard_cases():
    """Where a quadruple computation needs all its digits: large whole and fractional
    exponents, bases near 1, results next to overflow and underflow, exp near its limits, log
    near 0, 1 and the largest double, and the trigonometric keys on arguments up to 10^15.
    Arguments are mostly as keys type them (a few decimals). A generator of its own, so that
    adding to it leaves the reference values as they are."""
    rand = random.Random(20270104)
    cases = [
        ("pow", (1.4203, 1499.0)),
        ("pow", (0.7778, 2779.0)),
        ("pow", (0.7685, 2624.0)),
        ("pow", (1.4203, 1499.5)),
        ("pow", (-1.4203, 1499.0)),
        ("exp", (525.9,)),
        ("log", (1.4203,)),
    ]
    ln_largest, ln_smallest = math.log(LARGEST), math.log(SMALLEST)
    for _ in range(300):  # whole exponents up to 3000 of bases between 0.3 and 3
        cases.append(("pow", (typed(0.3, 3, 4, rand), float(rand.randint(-3000, 3000)))))
    for _ in range(150):  # and with decimals
        cases.append(("pow", (typed(0.3, 3, 4, rand), typed(-3000, 3000, rand.randint(1, 3), rand))))
    for _ in range(150):  # next to the largest double, the smallest normal one and the smallest
        base = typed(0.3, 3, 4, rand)
        if base == 1.0:
            continue
        target = rand.choice([ln_largest, math.log(2.0**-1022), ln_smallest])
        cases.append(("pow", (base, round(target / math.log(base) * (1 + rand.uniform(-1e-6, 1e-6)), 4))))
    for _ in range(150):  # bases within 10^-15 to 10^-2 of 1, powers anywhere in the range
        base = 1 + rand.choice([-1, 1]) * rand.randint(1, 999) * 10.0 ** -rand.randint(5, 17)
        exponent = rand.uniform(ln_smallest - 1, ln_largest + 1) / math.log(base)
        cases.append(("pow", (base, float(round(exponent)) if rand.random() < 0.5 else exponent)))
    for k in range(1, 10):  # the bases nearest 1 that an operand's four decimals hold
        for base in (1 + k * 1e-4, 1 - k * 1e-4):
            cases += [("pow", (base, round(rand.uniform(ln_smallest - 1, ln_largest + 1) / math.log(base), 1)))]
    for _ in range(40):  # negative bases, whole exponents
        cases.append(("pow", (-typed(0.3, 3, 4, rand), float(rand.randint(-3000, 3000)))))
    # exp next to its limits: the largest double near 709.78, the smallest normal near
    # -708.40, the smallest subnormal near -744.44 and half of it near -745.13.
    exp_args = [709.782712893384, 709.7827128933841, -708.3964185322641, -744.4400719213812, -745.1332191019411]
    exp_args += [-745.1332191019412, -745.1332191019410]
    for low, high in [(700, 709.8), (-709, -707.5), (-745.2, -744), (-750, 720)]:
        exp_args += [typed(low, high, rand.randint(2, 6), rand) for _ in range(40)]
    exp_args += [rand.uniform(709.78, 709.7827128933841) for _ in range(20)]
    cases += [("exp", (x,)) for x in exp_args]
    # log near 0 (subnormals), near 1 and near the largest double.
    log_args = [SMALLEST, 2 * SMALLEST, 2.0**-1022, from_bits(bits(2.0**-1022) - 1),
                LARGEST, from_bits(bits(LARGEST) - 1)]
    log_args += [from_bits(rand.randrange(1, 1 << 52)) for _ in range(40)]
    log_args += [1 + k * 2.0**-52 for k in range(1, 21)] + [1 - k * 2.0**-53 for k in range(1, 21)]
    log_args += [1 + rand.choice([-1, 1]) * rand.randint(1, 999) * 10.0 ** -rand.randint(4, 16) for _ in range(60)]
    log_args += [from_bits(bits(LARGEST) - rand.randrange(1, 1 << 50)) for _ in range(30)]
    cases += [("log", (x,)) for x in log_args]
    cases += [("sqrt", (x,)) for x in [SMALLEST, 2.0**-1022, LARGEST] + log_args[-20:]]
    # The trigonometric keys on numbers up to 10^15 as typed, and on the doubles nearest to
    # multiples of pi/2 up to there, where the result is all in the digits of pi.
    trig_args = [float(rand.randint(1, 10 ** rand.randint(1, 15))) for _ in range(80)]
    trig_args += [typed(0, 10.0 ** rand.randint(1, 12), 3, rand) for _ in range(40)]
    with mpmath.workprec(200):
        trig_args += [float(mpmath.pi / 2 * rand.randint(1, 6 * 10**14)) for _ in range(40)]
    for name in ("sin", "cos", "tan", "atan"):
        cases += [(name, (x,)) for x in trig_args + [1e15, -1e15, 999999999999999.0]]
    return cases


TABLES = {"reference": reference_cases, "hard": hard_cases}


def main():
    table = sys.argv[1] if len(sys.argv) > 1 else "reference"
    cases = TABLES[table]
    command = "math_reference.py" + ("" if table == "reference" else f" {table}")
    print("# The engine's mathematics against mpmath, rounded once to the nearest double: made by")
    print(f"# {command}, do not edit. A line is the function, its arguments and the result,")
    print("# each double as the 16 hex digits of its bits.")
    for name, args in cases():
        result = reference(name, args)
        print(name, *(f"{bits(a):016x}" for a in args), f"{bits(result):016x}")


if __name__ == "__main__":
    main()
