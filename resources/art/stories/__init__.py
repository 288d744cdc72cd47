"""Pictures that tell something: the fairy tales, the cartoons, the books that hold the stories, and the banners."""

from art.stories import banners, books, cartoons, places, tales


def _declare_series(assets, stem, series, size):
    for number, draw in enumerate(series, 1):
        for panel, layers in enumerate(draw(), 1):
            assets.picture(f"{stem}{number}_{panel}", places.framed(size, *layers).svg())


def build(assets):
    _declare_series(assets, "episode/tale", tales.TALES, tales.SIZE)
    _declare_series(assets, "cartoon/toon", cartoons.CARTOONS, cartoons.SIZE)
    for kind in books.COLOURS:
        assets.picture(f"episode/ui_episode_icon_{kind}", books.icon(kind).svg())
    for number, content in enumerate(banners.BANNERS, 1):
        assets.png(f"pages/banner_{number}.png", banners.banner(*content).svg())
