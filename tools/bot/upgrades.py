"""An upgrade list, the yard's or the stroll's, from which the bot buys whatever it can afford, cheapest first."""

from collections import Counter


class UpgradeList:
    def __init__(self, hands, diary, rows_by_money):
        self.hands = hands
        self.diary = diary
        self.rows_by_money = rows_by_money
        self.spent = Counter()
        self.lowest_prices = dict.fromkeys(rows_by_money, 0)  # as last seen

    def is_worth_a_look(self):
        return any(self.hands.money(money) >= price for money, price in self.lowest_prices.items())

    def buy(self):
        """The list must be open."""
        for money in self.rows_by_money:
            while self.buy_cheapest(money):
                pass

    def buy_cheapest(self, money):
        rows = (f"name_upgrade_group_{number}" for number in self.rows_by_money[money])
        offers = [(price, row) for row in rows if (price := self.hands.number(f"{row}/name_price"))]
        price, row = min(offers, default=(0, None))
        self.lowest_prices[money] = price or self.lowest_prices[money]
        if not row or self.hands.money(money) < price:
            return False
        level = self.level_of(row)
        self.hands.tap_in_list(row)
        if self.level_of(row) in (level, None):
            return False  # a row that was too dear when the list opened stays so
        self.spent[money] += price
        self.diary.note_upgrade(self.hands.attempt(f"text {row}/name_name"))
        return True

    def level_of(self, row):
        return self.hands.attempt(f"text {row}/name_level_text")
