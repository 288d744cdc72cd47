"""The bitmap font for diagnostics: printable ASCII in a grid of equal cells."""

from xml.sax.saxutils import escape

CODES = range(ord(" "), ord("~") + 1)
COLUMNS, ROWS = 16, 6
CELL_WIDTH, CELL_HEIGHT = 18, 28
FONT_SIZE, ADVANCE, BASELINE = 20, 13, 20
WIDTH, HEIGHT = COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT


def _cells():
    for index, code in enumerate(CODES):
        row, column = divmod(index, COLUMNS)
        yield code, column * CELL_WIDTH, row * CELL_HEIGHT


def _page():
    letters = "".join(
        f'<text x="{x + CELL_WIDTH / 2}" y="{y + BASELINE}">{escape(chr(code))}</text>' for code, x, y in _cells()
    )
    font = f'font-family="DejaVu Sans Mono" font-weight="bold" font-size="{FONT_SIZE}" text-anchor="middle"'
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">'
        f'<g {font} stroke="black" stroke-width="3" stroke-linejoin="round">{letters}</g>'
        f'<g {font} fill="white">{letters}</g></svg>'
    )


def _description():
    lines = [
        f"common lineHeight={CELL_HEIGHT} base={BASELINE} scaleW={WIDTH} scaleH={HEIGHT} pages=1",
        'page id=0 file="debug.png"',
    ]
    x_offset = (ADVANCE - CELL_WIDTH) // 2
    metrics = f"width={CELL_WIDTH} height={CELL_HEIGHT} xoffset={x_offset} yoffset=0 xadvance={ADVANCE}"
    lines += [f"char id={code} x={x} y={y} {metrics} page=0" for code, x, y in _cells()]
    return "\n".join(lines) + "\n"


def build(assets):
    assets.png("fonts/debug.png", _page())
    assets.file("fonts/debug.fnt", _description())
