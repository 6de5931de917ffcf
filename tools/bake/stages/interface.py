"""The UI packages, which the game reads as they are written, and the display font."""


def bake(oven):
    for file in oven.sources("ui/**/*.xml"):
        oven.write(str(file.relative_to(oven.assets)), file.read_bytes())
    font = oven.packages / "@expo-google-fonts/luckiest-guy/400Regular/LuckiestGuy_400Regular.ttf"
    oven.write("font/LuckiestGuy-Regular.ttf", font.read_bytes())
