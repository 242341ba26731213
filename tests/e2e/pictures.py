# SPDX-License-Identifier: MIT
"""Pictures and words as a player sees them: the art of the programs' windows, dark pixels and
blocks of a screenshot, the text a reader finds in one (OCR by tesseract), and the messages of
the languages the tests read error boxes in."""

import difflib
import subprocess
import tempfile

from PIL import Image

YELLOW = (255, 255, 0)


def art(window):
    """The art a window of program_windows shows, as an RGB image."""
    return Image.open(window.art).convert("RGB")




def dark_pixels(image, level=60):
    """The share of pixels of `image` darker than `level` (0..255, the mean of R, G, B)."""
    data = image.convert("L").getdata()
    return sum(1 for p in data if p < level) / max(1, len(data))


def dark_blocks(image, size=6, level=60):
    """The top left corners of the squares of `size` x `size` pixels of `image` that are dark
    all over: blocks of black, not the strokes of text (a stroke is 1 or 2 pixels wide)."""
    w, h = image.size
    grey = image.convert("L").load()
    # Sums of dark pixels over every rectangle from the origin.
    sums = [[0] * (w + 1) for _ in range(h + 1)]
    for y in range(h):
        row, above, below = 0, sums[y], sums[y + 1]
        for x in range(w):
            row += grey[x, y] < level
            below[x + 1] = above[x + 1] + row
    full = size * size
    return [(x, y) for y in range(h - size + 1) for x in range(w - size + 1)
            if sums[y + size][x + size] - sums[y][x + size] - sums[y + size][x] + sums[y][x]
            == full]


# The locale variables of a program that speaks English.
ENGLISH = {"LANG": "C.UTF-8", "LC_ALL": None, "LC_MESSAGES": None, "LANGUAGE": None}


def read_text(image, language="eng", scale=3):
    """The text a reader finds in `image` (OCR by tesseract, reading `language`: "eng", "deu",
    "fra"), lower case, blanks collapsed. Screen text is small for OCR: it reads best at
    about 30 pixels a line, the picture enlarged `scale` times."""
    big = image.convert("L").resize((image.width * scale, image.height * scale), Image.LANCZOS)
    with tempfile.NamedTemporaryFile(suffix=".png") as f:
        big.save(f.name)
        out = subprocess.run(["tesseract", f.name, "stdout", "-l", language, "--psm", "6"],
                             capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise RuntimeError(f"tesseract failed: {out.stderr}")
    return " ".join(out.stdout.split()).lower()


# The languages error boxes are read in: the language's name, the locale variables of a
# player's system, the translation chosen (its code, translations/vantorix_<code>.ts) and the
# language the OCR reads (a tesseract-ocr-* package; with English where the names of files
# and folders are misread otherwise).
BOX_LANGUAGES = [
    ("English", {}, "", "eng"),
    ("German", {"LANG": "de_DE.UTF-8"}, "de", "deu"),
    ("Simplified Chinese", {"LANG": "zh_CN.UTF-8"}, "zh_CN", "chi_sim"),
    ("Traditional Chinese of Hong Kong", {"LANGUAGE": "zh_HK:zh", "LANG": "zh_HK.UTF-8"},
     "zh_TW", "chi_tra"),
    ("Japanese", {"LANG": "ja_JP.UTF-8"}, "ja", "jpn"),
    ("Korean", {"LANG": "ko_KR.UTF-8"}, "ko", "kor+eng"),
    ("Spanish of Mexico", {"LANG": "es_MX.UTF-8"}, "es", "spa"),
    ("Portuguese of Portugal", {"LANG": "pt_PT.UTF-8"}, "pt_BR", "por"),
    ("Polish after Dutch", {"LANGUAGE": "nl:pl", "LANG": "nl_NL.UTF-8"}, "pl", "pol"),
    ("Turkish", {"LC_ALL": "tr_TR.UTF-8"}, "tr", "tur"),
    ("Italian", {"LC_MESSAGES": "it_IT.UTF-8"}, "it", "ita"),
    ("Ukrainian", {"LANG": "uk_UA.UTF-8"}, "uk", "ukr+eng"),
]


# The share of a message's characters the OCR must find, in order: misread characters and
# the line breaks of a long box cost up to 11 % (small Chinese under Wine); characters drawn
# as empty boxes or question marks, or a message in another language, leave 15 to 25 %.
READ_SHARE = 0.75


def best_read(image, language, expected):
    """(share, text): the text read in `image` at the size where most of `expected` is read
    (share_read). Small CJK characters are misread at one size or another (游 for 荫, 夹 for
    来), a few of them cost much of a short message; characters not drawn are read at none."""
    return max((share_read(text, expected), text)
               for text in (read_text(image, language, scale) for scale in (2, 3, 4)))


def share_read(text, expected):
    """The share of the characters of `expected` that the OCR's `text` holds in the same order,
    blanks left out of both (CJK runs without them, and OCR breaks and joins words)."""
    a = "".join(expected.lower().split())
    b = "".join(text.lower().split())
    matcher = difflib.SequenceMatcher(None, a, b, autojunk=False)
    return sum(block.size for block in matcher.get_matching_blocks()) / max(1, len(a))

