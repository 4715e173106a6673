#include "PaginaDeResultado.h"

#include "BOSistema.h"
#include "Caminhos.h"
#include "Cp1252.h"
#include "Erro.h"
#include "Modulo.h"
#include "SistemaDeArquivos.h"
#include "VOSistema.h"

namespace {
bool emBranco(const QString& texto)
{
    return Modulo::semEspacos(texto).isEmpty();
}

}  // namespace

bool PaginaDeResultado::saiDaPasta(const QString& parte)
{
    return parte.contains(u'\\') || parte.contains(u'/') || parte.contains(u':') || parte.contains(QLatin1String(".."))
           || parte.contains(QChar(u'\0'));
}

PaginaDeResultado::PaginaDeResultado(const char* classe, QString pasta, QString extensao)
    : m_classe(classe), m_pasta(std::move(pasta)), m_extensao(std::move(extensao))
{
}

bool PaginaDeResultado::gravarPagina(BOSistema* sistema, const QString& documento, const QString& cmc7,
                                     const QString& pagina) const
{
    return gravar(sistema, documento, cmc7, pagina, false);
}

bool PaginaDeResultado::gravarDetalhe(BOSistema* sistema, const QString& documento, const QString& cmc7,
                                      const QString& detalhe) const
{
    return gravar(sistema, documento, cmc7, detalhe, true);
}

bool PaginaDeResultado::gravar(BOSistema* sistema, const QString& documento, const QString& cmc7,
                               const QString& texto, bool mesmoEmBranco) const
{
    return relancarComFonte(m_classe, "GravaResultadoHTML", [&] {
        if (saiDaPasta(documento) || saiDaPasta(cmc7))
            return false;
        if (!sistema)
            throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
        const QString caminho = Caminhos::juntar(sistema->ObVO().Ds_PathArquivos,
                                                 m_pasta + documento + QLatin1Char('-') + cmc7 + m_extensao);
        const bool escreve = mesmoEmBranco || !(emBranco(documento) || emBranco(cmc7) || emBranco(texto));
        SistemaDeArquivos::gravarArquivo(caminho, escreve ? Cp1252::codificarComSubstituicao(texto) : QByteArray());
        return escreve;
    });
}
