#include "TabelaDePreparo.h"

#include "Catalogo.h"
#include "DialetoSql.h"
#include "Erro.h"
#include "VOSistema.h"

#include <QStringList>

namespace {

const QString preparador = QStringLiteral("Id_Preparador");
const QString ordem = QStringLiteral("No_Ordem");

}  // namespace

Tabela& TabelaDePreparo::declarar(Catalogo& c, const QString& nome)
{
    using namespace tipos;
    return c.tabela(nome)
        .coluna(preparador, VarChar(255), NaoNulo)
        .coluna(ordem, Long, NaoNulo)
        .chave({preparador, ordem});
}

TabelaDePreparo::TabelaDePreparo(QString nome, const DialetoSql& dialeto, const VOSistema& sistema)
    : m_nome(std::move(nome)), m_preparador(dialeto.text(sistema.Id_Preparador()))
{
}

QString TabelaDePreparo::colunas() const
{
    const Tabela* tabela = Catalogo::padrao().achar(m_nome);
    if (!tabela)
        throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("Tabela de trabalho desconhecida: %1").arg(m_nome));
    QStringList nomes;
    for (const Coluna& c : tabela->colunas())
        if (c.nome != preparador && c.nome != ordem)
            nomes << c.nome;
    return nomes.join(QStringLiteral(", "));
}

QString TabelaDePreparo::limpar() const
{
    return QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(m_nome, preparador, m_preparador);
}

QString TabelaDePreparo::inserir(const QList<Selecao>& selecoes, const QString& com) const
{
    QStringList partes;
    for (const Selecao& s : selecoes)
        partes << QStringLiteral("SELECT %1, %2, %3\r%4").arg(m_preparador, s.numero, s.valores, s.origem);
    return QStringLiteral("INSERT INTO %1 (%2, %3, %4)\r%5%6")
        .arg(m_nome, preparador, ordem, colunas(), com.isEmpty() ? QString() : com + u'\r',
             partes.join(QStringLiteral("\rUNION ALL\r")));
}

QString TabelaDePreparo::inserir(const QString& numero, const QString& valores, const QString& origem) const
{
    return inserir({{numero, valores, origem}});
}

QString TabelaDePreparo::numeracao(const QString& depoisDe, const QString& janela)
{
    return QStringLiteral("%1 + ROW_NUMBER() OVER (%2)").arg(depoisDe, janela);
}

QString TabelaDePreparo::ler() const
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4 ORDER BY %5")
        .arg(colunas(), m_nome, preparador, m_preparador, ordem);
}
