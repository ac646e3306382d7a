// Writes every character that the page shows, in UTF-8, to the file it is given: the
// page's font is cut down to these (ui/web/CMakeLists.txt).

#include <cstdio>
#include <string>

#include "support/utf8.h"
#include "ui/banner.h"
#include "ui/brand.h"
#include "ui/language.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: web-font-text OUTPUT\n", stderr);
        return 2;
    }
    std::u16string characters = ui::TextCharacters();
    for (char16_t c = u' '; c <= u'~'; ++c) characters += c;  // captions and numbers
    characters += ui::kWindowCaption;
    characters += ui::kAboutText;
    characters += ui::kBannerText;
    for (const ui::Texts* texts : ui::kWindowSystemTexts)
        for (const std::u16string_view text : texts->inLanguage) characters += text;
    characters += u"\u2713\u2715";  // the check mark and the close button
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 1;
    const std::string text = calc::ToUtf8(characters);
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
