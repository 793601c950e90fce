"""The tournament shop's five tabs, one for each final place, and what each asks of the old price."""

# By shop id: the share of the old price, in percent, that the tab sells at and that its badge says.
SHARES = {1: 50, 2: 60, 3: 70, 4: 80, 5: 90}
