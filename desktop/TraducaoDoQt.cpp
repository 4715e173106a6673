#include "TraducaoDoQt.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Texts Qt 6 asks under a context its Portuguese catalogue does not have yet
// (the file dialog's kinds of entry); the catalogue answers the rest.
class TextosQueFaltamAoQt : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contexto, const char* texto, const char*, int) const override
    {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0)
            return {};
        static const QHash<QByteArray, QString> tipos = {
            {"Drive", QStringLiteral("Unidade")},
            {"Folder", QStringLiteral("Pasta")},
            {"File Folder", QStringLiteral("Pasta de arquivos")},
            {"Alias", QStringLiteral("Atalho")},
            {"Shortcut", QStringLiteral("Atalho")},
            {"Unknown", QStringLiteral("Desconhecido")},
        };
        return tipos.value(QByteArray(texto));
    }
};

}  // namespace

bool instalarTraducaoDoQt()
{
    auto* traducao = new QTranslator(QCoreApplication::instance());
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    QCoreApplication::installTranslator(new TextosQueFaltamAoQt(QCoreApplication::instance()));
    return QCoreApplication::installTranslator(traducao);
}
