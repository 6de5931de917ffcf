"""assets/pictures/PATH.svg is the picture PATH."""


def bake(oven):
    for file in oven.sources("pictures/**/*.svg"):
        oven.svg(str(file.relative_to(oven.assets / "pictures").with_suffix("")), file.read_text())
