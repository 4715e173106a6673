/*
 * Sets up a station whose database still has an old schema, ready for a program to be started over
 * it. The constructor makes the database for the chosen start, lays an EstacaoDeTeste over it,
 * writes the version 18 rows where needed and then the settings. The upgrade is not run here;
 * diferencasDoCatalogo() compares the schema of whichever database it is given with the catalogue.
 */
#include "EstacaoAntiga.h"

#include "BOSistema.h"
#include "Catalogo.h"
#include "ConexaoAberta.h"
#include "Connection.h"
#include "EsquemaNoBanco.h"
#include "EstacaoDemo.h"
#include "EstacaoNaVersao18.h"
#include "Recordset.h"
#include "VOSistema.h"

namespace teste {

namespace {

const QString Rotulo = QStringLiteral("EstacaoAntiga");

// The station's first registers at version 18, by plain statements over
// that version's tables: beside the company, the manager and his user, a
// fuel with its group and account, its piping, its tank and a pump. The
// fuel, piping, tank and pump bear the codes the station still sells by.
QStringList postoNaVersao18(db::Connection& conexao)
{
    // One code serves the product, piping, tank and pump, which keeps the rows joined. The order
    // runs from the rows referred to towards those that refer: group and account, product, piping,
    // then tank and pump. The tank's stock of 8000 equals its piping's and stays below its
    // capacity of 15000.
    const QString combustivel = QString::number(EstacaoDemo::Combustivel);
    return EstacaoDeTeste::cadastroDoPosto(conexao)
           << QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'COMBUSTIVEIS')")
           << QStringLiteral("INSERT INTO ContaContabil (Cd_PessoaUsuaria, Cd_ContaContabil) VALUES (1, 1)")
           << QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, "
                             "Fl_VendBomba, Cd_ContaMargemContribuicao, No_Tipo, Vl_Preco, Cd_Unidade) "
                             "VALUES (1, %1, 'GASOLINA COMUM', 1, 1, 1, 1, 6.29, 'LT')")
                  .arg(combustivel)
           << QStringLiteral("INSERT INTO SisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, Cd_Produto, Qt_Estoque) "
                             "VALUES (1, 1, %1, 8000)")
                  .arg(combustivel)
           << QStringLiteral("INSERT INTO Tanque (Cd_PessoaUsuaria, No_Tanque, Cd_Produto, Cd_SisTubulacao, "
                             "Qt_Capacidade, Qt_Estoque) VALUES (1, 1, %1, 1, 15000, 8000)")
                  .arg(combustivel)
           << QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, Cd_Produto, Cd_SisTubulacao, "
                             "De_EnderecoLogicoBico) VALUES (1, 1, %1, 1, '01')")
                  .arg(combustivel);
}

}  // namespace

// Exactly one of the two database members is filled, and banco() and disponivel() choose by
// whether m_versao18 is. Without an available database the constructor stops early and m_estacao
// stays empty, so check disponivel() before calling estacao(), which dereferences it.
EstacaoAntiga::EstacaoAntiga(Partida partida) : m_partida(partida)
{
    if (partida == Versao18)
        m_versao18.emplace(18);
    else
        m_anterior.emplace();
    if (!disponivel())
        return;
    // The station keeps a reference to the database. m_estacao is declared after both database
    // members, so it is destroyed before them.
    m_estacao.emplace(banco());
    if (partida == Versao18)
        escreverPostoNaVersao18();
    m_estacao->preparar();
}

int EstacaoAntiga::avisosDaAtualizacao() const
{
    return m_partida == Versao18 ? EstacaoNaVersao18::Avisos : 0;
}

void EstacaoAntiga::escreverPostoNaVersao18() const
{
    BOSistema sistema;
    banco().apontar(sistema.ObVO());
    ConexaoAberta aberta(sistema.ObVO(), Rotulo);
    db::Connection& conexao = sistema.ObVO().ConnectionDb();
    // The statements run in one transaction, committed only after the last of them. The list is
    // complete before the first INSERT runs, since building it reads the form of the Usuario table
    // over this same connection.
    conexao.BeginTrans();
    for (const QString& sql : postoNaVersao18(conexao))
        conexao.Execute(sql);
    conexao.CommitTrans();
    aberta.fechar();
}

QStringList EstacaoAntiga::diferencasDoCatalogo(const BancoDeTeste& banco)
{
    BOSistema sistema;
    banco.apontar(sistema.ObVO());
    ConexaoAberta aberta(sistema.ObVO(), Rotulo);
    db::Connection& conexao = sistema.ObVO().ConnectionDb();
    QStringList d = EsquemaNoBanco::diferencas(EsquemaNoBanco::ler(conexao),
                                               EsquemaNoBanco::doCatalogo(Catalogo::padrao(), conexao.motor()));
    db::Recordset linha;
    // A row with this code marks a database that came from the earlier build. Only then are that
    // build's expected differences taken off, one occurrence each: of three differences with one
    // expected, two are returned. An expected line that is not found changes nothing.
    linha.Open(QStringLiteral("SELECT COUNT(*) FROM TributosDespesa WHERE Cd_Cfop = %1")
                   .arg(BancoDaConstrucaoAnterior::CfopDaDespesa),
               &conexao, db::adOpenStatic, db::adLockReadOnly);
    // The earlier build's expense line keeps its key unchecked.
    if (linha.Fields(0).Value().paraLong() > 0)
        for (const QString& esperada : BancoDaConstrucaoAnterior::diferencasNaRevisao(conexao.motor()))
            d.removeOne(esperada);
    aberta.fechar();
    return d;
}

}  // namespace teste
