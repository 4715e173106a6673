/*
 * Packs subject and body into a mailto address and passes it to a replaceable opener, with a
 * critical box when that returns false.
 */
#include "CorreioDeErro.h"

#include "CaixaMensagem.h"
#include "ModuleVarnelo.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

CorreioDeErro::Abridor& abridor()
{
    static CorreioDeErro::Abridor a = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return a;
}

QByteArray campo(const char* nome, const QString& valor)
{
    // Encoding keeps a separator inside the text from ending the field: "a&b" travels as a%26b.
    return QByteArray(nome) + '=' + QUrl::toPercentEncoding(valor);
}

}  // namespace

namespace CorreioDeErro {

void enviar(const QString& assunto, const QString& corpo)
{
    const QUrl endereco =
        QUrl::fromEncoded("mailto:?" + campo("subject", assunto) + '&' + campo("body", corpo), QUrl::StrictMode);
    if (!abridor()(endereco))
        CaixaMensagem::atual().mostrar(QStringLiteral("Não foi encontrado um programa de e-mail para enviar o erro."),
                                       ModuleVarnelo::TituloAplicacao, vbOKOnly, vbCritical);
}

Abridor instalar(Abridor novo)
{
    // The opener handed back lets the caller restore it later.
    return std::exchange(abridor(), std::move(novo));
}

}  // namespace CorreioDeErro
