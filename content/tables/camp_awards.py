"""What the duels of the camp battle pay, by streak length: every column is {gold, badges}."""

LONGEST_STREAK = 90
CONSOLATION = [5000, 100]


def won(streak):
    return [4000 + 1000 * streak, 90 + 10 * streak]


def half(pay):
    return [amount // 2 for amount in pay]


def rows():
    return [
        {"id": n, "lq_awards": won(n), "zq_awards": half(won(n)), "zh_awards": half(won(n)),
         "lh_awards": [sum(won(k)[i] for k in range(1, n + 1)) for i in (0, 1)],
         "lk_awards": CONSOLATION, "lose_awards": CONSOLATION}
        for n in range(1, LONGEST_STREAK + 1)
    ]
