/*
 * Builds, throws and rewrites the errors of the editing framework. Throwing helpers go through
 * erro(), which picks the text, and the relancar functions change source and description as an
 * error passes from a routine or screen to its caller. Both kinds of rewriting use the same test
 * of the number's band.
 */
#include "EditingErrors.h"

#include "ComboBox.h"
#include "cihGerenciamentoFormulario.h"

#include <QHash>

namespace ErroEdicao {

namespace {

const QString rotulo = QStringLiteral("EdicaoDeFormularios");

// The band of the application's own numbers passed on with the description as source.
bool naFaixa(int32_t numero)
{
    // The cast lets negative numbers compare as large ones: -2147483648 becomes 0x80000000 and is
    // inside, while 91 and 0x8004032D are outside.
    const uint32_t n = static_cast<uint32_t>(numero);
    return n >= 0x80000000u && n <= 0x8004032Cu;
}

}  // namespace

Erro erro(int32_t numero, const QString& fonte)
{
    static const QHash<int32_t, QString> textos = {
        {FocoRecusado, QStringLiteral("Chamada de procedimento ou argumento inválido")},
        {TelaDescarregada, QStringLiteral("O objeto foi descarregado")},
        {ValorRecusado, QStringLiteral("Valor de propriedade inválido")},
        {SemSelecao, QStringLiteral("Índice de matriz de propriedade inválido")},
        {SomenteLeitura, QStringLiteral("A propriedade é somente leitura")},
        {MembroInexistente, QStringLiteral("O objeto não dá suporte para a propriedade ou método")},
        {SemEscrita, QStringLiteral("Procedimento Property Let não definido e procedimento Property Get não retornou um objeto")},
    };
    // Numbers absent from the table, such as 91 and 13, fall through to Erro::doRuntime.
    if (const auto t = textos.constFind(numero); t != textos.cend())
        return Erro(numero, *t, fonte);
    return Erro::doRuntime(numero, fonte);
}

void lancar(int32_t numero, const QString& fonte) { throw erro(numero, fonte); }

int itemDataEscolhido(const ComboBox& lista)
{
    return itemDataEscolhido(lista, lista.objectName());
}

int itemDataEscolhido(const ComboBox& lista, const QString& fonte)
{
    // Must precede ItemData, which would otherwise be asked for a negative index.
    if (lista.ListIndex() < 0)
        lancar(SemSelecao, fonte);
    return lista.ItemData(lista.ListIndex());
}

void relancar(const Erro& e, Forma forma, const char* rotina)
{
    if (forma == Forma::Inalterado || (forma == Forma::Faixa && !naFaixa(e.numero())))
        throw e;
    if (forma == Forma::Faixa)
        throw Erro(e.numero(), e.descricao(), e.descricao(), e.arquivoAjuda(), e.contextoAjuda());
    // Description "Falha" from source "BO" in routine "Ler" becomes "Falha(BO,
    // EdicaoDeFormularios.Ler)", with plain "Falha" as the new source.
    const QString descricao = QStringLiteral("%1(%2, %3.%4)")
                                  .arg(e.descricao(), e.fonte(), rotulo, QLatin1String(rotina));
    throw Erro(e.numero(), descricao, e.descricao(), e.arquivoAjuda(), e.contextoAjuda());
}

QString descricaoDeIntegridade(int32_t andamento)
{
    if (andamento == cihGerenciamentoFormulario::Inclusao)
        return QStringLiteral("Registro existente, não permitido inclusão.");
    if (andamento == cihGerenciamentoFormulario::Exclusao)
        return QStringLiteral("Erro de integridade referencial, chave utilizada em outra registro no banco de dados.");
    return QStringLiteral("Erro de integridade referencial.");
}

QString fonteDaRotina(const Erro& e, const char* rotina)
{
    return QStringLiteral("%1, %2.%3").arg(e.fonte(), rotulo, QLatin1String(rotina));
}

}  // namespace ErroEdicao

void ErroEdicao::relancarDoConcluir(const Erro& erro, const char* tela, NaFaixa faixa)
{
    // The choice matters only inside the band; other numbers get the screen's name added whichever
    // value is passed.
    if (faixa == NaFaixa::FonteInalterada && naFaixa(erro.numero()))
        throw erro;
    relancarDoMembro(erro, tela, "Concluir");
}

void ErroEdicao::relancarDoMembro(const Erro& erro, const char* tela, const char* membro)
{
    // Works on a copy, so the number and description go on as they came and only the source
    // changes.
    Erro e = erro;
    if (naFaixa(e.numero()))
        e.setFonte(e.descricao());
    else
        e.acrescentarFonte(QStringLiteral(" -> %1.%2, ").arg(QLatin1String(tela), QLatin1String(membro)));
    throw e;
}
