"""What ships as it is: the font and the settings."""

from pathlib import Path

from . import CONTENT, Job, SourceError

FONT = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")


def jobs():
    return [Job(link_font, FONT), *(Job(copy_settings, path) for path in CONTENT.glob("*.conf"))]


def link_font(out, font):
    if not font.is_file():
        raise SourceError(font, "missing; install fonts-noto-cjk")
    out.link("fonts/KaiGenGothicKR-Bold.ttf", font)


def copy_settings(out, path):
    out.write(path.name, path.read_bytes())
