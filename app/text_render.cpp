#include "app/text_render.h"

#include <QCoreApplication>

namespace quarvelo::ui {

namespace {

QString RenderArg(const TextArg& arg)
{
    switch (arg.Type) {
        case TextArg::Kind::Number:
            return QString::number(arg.Number);
        case TextArg::Kind::String:
            return QString::fromStdString(arg.String);
        case TextArg::Kind::List: {
            QString joined;
            for (std::size_t k = 0; k < arg.List.size(); ++k) {
                if (k > 0) joined += Render(Text(TextId::PlaceSeparator));
                joined += Render(arg.List[k]);
            }
            return joined;
        }
    }
    return {};
}

}  // namespace

QString Render(const Text& text)
{
    const char* source = Template(text.Id);
    const bool hasCount = text.CountArg >= 1 && static_cast<std::size_t>(text.CountArg) <= text.Args.size();
    // A count without plural forms in any catalog: the core writes German's.
    // Any other template the catalog gives back as it is ("%1 %2") still has
    // its arguments rendered here, each in the catalog's language.
    if (hasCount && QCoreApplication::translate(kTextContext, source) == QString::fromUtf8(source))
        return QString::fromStdString(German(text));

    const int count =
        hasCount ? static_cast<int>(text.Args[static_cast<std::size_t>(text.CountArg - 1)].Number) : -1;
    const QString translated = QCoreApplication::translate(kTextContext, source, nullptr, count);
    // %1..%9 in one pass, so an argument's own text is never read as a placeholder.
    QString out;
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const QChar next = i + 1 < translated.size() ? translated[i + 1] : QChar();
        const int k = next.digitValue();
        if (translated[i] == u'%' && k >= 1 && static_cast<std::size_t>(k) <= text.Args.size()) {
            out += RenderArg(text.Args[static_cast<std::size_t>(k - 1)]);
            ++i;
        } else {
            out += translated[i];
        }
    }
    return out;
}

}  // namespace quarvelo::ui
