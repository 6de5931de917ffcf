/*
 * Finds line breaks and character boundaries with ICU's iterators. Each public function wraps its
 * text in a UText and passes it to Boundaries, which borrows a kept iterator, reports the
 * boundaries and then detaches the text. Code points go through UTF-16 first, and Units maps the
 * boundaries back to them; UTF-8 is read directly. An ICU failure is not reported: the result then
 * simply holds no boundaries inside the text.
 */
#include "engine/text/LineBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

#include "engine/Handle.h"
#include "engine/base/Global.h"

namespace engine {

namespace {

// Opening an iterator reads its rules; one of each kind is kept, and only given new texts.
struct Iterators {
    Handle<UBreakIterator*, ubrk_close> kept[2];
};

UBreakIterator* Iterator(UBreakIteratorType type) {
    auto& iterator = Global<Iterators>().kept[type == UBRK_LINE];
    if (!iterator) {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(ubrk_open(type, "", nullptr, 0, &status));
        // Left empty after a failure, so the next call tries again.
        if (U_FAILURE(status)) iterator.reset();
    }
    return iterator.get();
}

// The text in UTF-16, with the character that each unit belongs to.
struct Units {
    explicit Units(std::span<const char32_t> text) {
        units.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            const char32_t code = text[i];
            // Surrogates and values past the last code point can't be written as UTF-16, so each
            // becomes one replacement character and the indices still match.
            const auto valid =
                code <= 0x10ffff && (code < 0xd800 || code > 0xdfff) ? static_cast<UChar32>(code) : 0xfffd;
            if (U16_LENGTH(valid) == 1) {
                units.push_back(static_cast<UChar>(valid));
            } else {
                units.push_back(U16_LEAD(valid));
                units.push_back(U16_TRAIL(valid));
                // Both halves of a pair belong to one character. For a letter, an emoji and a
                // letter the owners are 0, 1, 1, 2, and then 3 for the end, since a boundary may
                // lie there.
                owner.push_back(i);
            }
            owner.push_back(i);
        }
        owner.push_back(text.size());
    }
    std::vector<UChar> units;
    std::vector<size_t> owner;
};

// Calls `found` with each boundary after the start, in order, as a unit index of the text given.
template <class Found>
void Boundaries(UBreakIteratorType type, UText* text, Found found) {
    UBreakIterator* iterator = Iterator(type);
    UErrorCode status = U_ZERO_ERROR;
    if (!iterator) return;
    ubrk_setUText(iterator, text, &status);
    if (U_FAILURE(status)) return;
    for (int32_t at = ubrk_first(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
        if (at > 0) found(at);
    }
    // The iterator must not keep a text that is about to go.
    UText* empty = utext_openUChars(nullptr, nullptr, 0, &status);
    ubrk_setUText(iterator, empty, &status);
    utext_close(empty);
}

}  // namespace

std::vector<bool> LineBreaksOf(std::span<const char32_t> text) {
    std::vector<bool> breaks(text.size());
    if (text.empty()) return breaks;
    const Units converted(text);
    UErrorCode status = U_ZERO_ERROR;
    UText* opened =
        utext_openUChars(nullptr, converted.units.data(), static_cast<int64_t>(converted.units.size()), &status);
    if (U_SUCCESS(status)) {
        Boundaries(UBRK_LINE, opened, [&](int32_t at) {
            // The boundary at the end of the text maps to its size, which has no character to
            // mark.
            if (const size_t i = converted.owner[static_cast<size_t>(at)]; i < text.size()) breaks[i] = true;
        });
    }
    utext_close(opened);
    return breaks;
}

std::vector<size_t> CharacterStarts(std::span<const char32_t> text) {
    std::vector<size_t> starts{0};
    if (text.empty()) return starts;
    const Units converted(text);
    UErrorCode status = U_ZERO_ERROR;
    UText* opened =
        utext_openUChars(nullptr, converted.units.data(), static_cast<int64_t>(converted.units.size()), &status);
    if (U_SUCCESS(status)) {
        Boundaries(UBRK_CHARACTER, opened,
                   [&](int32_t at) { starts.push_back(converted.owner[static_cast<size_t>(at)]); });
    }
    utext_close(opened);
    // If ICU gave no boundaries, the whole text counts as one character.
    if (starts.back() != text.size()) starts.push_back(text.size());
    return starts;
}

std::vector<size_t> CharacterStarts(std::string_view text) {
    std::vector<size_t> starts{0};
    if (text.empty()) return starts;
    UErrorCode status = U_ZERO_ERROR;
    UText* opened = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_SUCCESS(status)) {
        // For a UText over UTF-8 the boundaries are byte offsets already, so nothing is mapped
        // back.
        Boundaries(UBRK_CHARACTER, opened, [&](int32_t at) { starts.push_back(static_cast<size_t>(at)); });
    }
    utext_close(opened);
    if (starts.back() != text.size()) starts.push_back(text.size());
    return starts;
}

}  // namespace engine
