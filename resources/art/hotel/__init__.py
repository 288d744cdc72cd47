"""The hotel: its two rooms, their furniture and the copy machine."""

from art.backgrounds.stage import HEIGHT, WIDTH
from art.hotel import rooms
from art.kit.paint import Picture


def build(assets):
    for number, draw in enumerate((rooms.lobby, rooms.night_suite), 1):
        assets.picture(f"hotel/ui_hotel_bg_{number}", Picture(WIDTH, HEIGHT, "".join(draw())).svg())
