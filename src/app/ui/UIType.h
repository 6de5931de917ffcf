#pragma once

// A window's layer. Opening a Base window closes all Base, Normal and Pop windows; Pop windows stack up.
enum class UIType { Base, Normal, Pop, Tip, Top, Bg, Click };
