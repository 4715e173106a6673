#include "BPAtualizarBancoDeDados.h"
#include "QuadroDoPasso.h"

#include "DialetoSql.h"
#include "Tabela.h"

#include <QDateTime>

using namespace tipos;

namespace {

Tabela grupoNbm()
{
    Tabela t(QStringLiteral("GrupoNBM"));
    t.coluna("Cd_GrupoNBM", Long, NaoNulo).coluna("Nm_GrupoNBM", VarChar(30)).chave({"Cd_GrupoNBM"});
    return t;
}

// The positions of a bank's cheque items on the cheque printer.
Tabela layoutCheque()
{
    Tabela t(QStringLiteral("LayoutCheque"));
    t.coluna("Cd_Banco", Integer, NaoNulo);
    for (const char* item : {"Valor", "Extenso1", "Extenso2", "Favorecido"})
        t.coluna(QStringLiteral("Qt_DistanciaTopo%1").arg(QLatin1String(item)), Long)
            .coluna(QStringLiteral("Qt_DistanciaEsquerda%1").arg(QLatin1String(item)), Long)
            .coluna(QStringLiteral("Qt_Caracteres%1").arg(QLatin1String(item)), Long);
    t.coluna("Qt_DistanciaTopoData", Long)
        .coluna("Qt_DistanciaEsquerdaLocalidade", Long)
        .coluna("Qt_DistanciaEsquerdaDiaMes", Long)
        .coluna("Qt_DistanciaEsquerdaExtensoMes", Long)
        .coluna("Qt_DistanciaEsquerdaAno", Long)
        .chave({"Cd_Banco"})
        .estrangeira("R_299", {"Cd_Banco"}, "Banco");
    return t;
}

// The price labels, three products to a row.
Tabela tempRelProduto5()
{
    Tabela t(QStringLiteral("TempRelProduto5"));
    for (int i = 1; i <= 3; ++i)
        t.coluna(QStringLiteral("Cd_Produto%1").arg(i), Long, NaoNulo)
            .coluna(QStringLiteral("Nm_Produto%1").arg(i), VarChar(40), NaoNulo)
            .coluna(QStringLiteral("Vl_Preco%1").arg(i), Double)
            .coluna(QStringLiteral("Cd_CodBarras%1").arg(i), VarChar(15));
    return t;
}

void adicionarUma(QuadroDoPasso& p, const char* tabela, const char* coluna, TipoColuna tipo)
{
    p.adicionarColunas(QLatin1String(tabela), {{QLatin1String(coluna), tipo}});
    p.fechar();
}

}  // namespace

void BPAtualizarBancoDeDados::AtualizarVersao423()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao423").rodar([](QuadroDoPasso& p) {
        p.abrir();
        p.alterador().criarTabela(grupoNbm());
        adicionarUma(p, "Produto", "Cd_GrupoNBM", Long);
    });
}

// Every fuel-book page number raised by one; a NULL one stays NULL.
void BPAtualizarBancoDeDados::AtualizarVersao424()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao424").rodar([](QuadroDoPasso& p) {
        p.executarCadaUm({QStringLiteral("UPDATE Lmc\rSET    No_Pagina = No_Pagina + 1\r")});
        p.fechar();
    });
}

// The general cash book takes the entries the system posts from the sale
// shifts. R_301 would name Caixa by its shift code alone, which is no key of
// Caixa (its key holds the company): no engine can make it, so it is left out.
void BPAtualizarBancoDeDados::AtualizarVersao429()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao429").rodar([](QuadroDoPasso& p) {
        const QString caixa = QStringLiteral("LanCaixaGeral");
        p.adicionarColunas(QStringLiteral("EmpresaUsuaria"), {{"Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral", Bit}});
        p.adicionarColunas(caixa, {{"Ic_LancamentoFeitoPeloSistema", Bit}});
        p.executarCadaUm(
            {QStringLiteral("UPDATE LanCaixaGeral\rSET    Ic_LancamentoFeitoPeloSistema = 0\r"
                            "WHERE  Ic_LancamentoFeitoPeloSistema IS NULL\r")});
        p.adicionarColunas(caixa, {{"Cd_Caixa", Long}});
        p.abrir();
        p.alterador().criarIndice(caixa, {QStringLiteral("XIF220LanCaixaGeral"), {"Cd_Caixa"}});
        p.fechar();
    });
}

// Credit blocks dated on or before 1 January 1960 at midnight were never
// meant as dates: cleared.
void BPAtualizarBancoDeDados::AtualizarVersao431()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao431").rodar([](QuadroDoPasso& p) {
        const QDateTime limite(QDate(1960, 1, 1), QTime(0, 0));
        p.executarCadaUm({QStringLiteral("UPDATE ContaAReceber\rSET    Dt_BloqueioCredito = NULL\r"
                                         "WHERE  Dt_BloqueioCredito <= %1\r")
                              .arg(p.data(limite))});
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao433()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao433").rodar([](QuadroDoPasso& p) {
        adicionarUma(p, "EmpresaUsuaria", "Ic_AceitarClienteSemCpfOuCnpj", Bit);
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao436()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao436").rodar([](QuadroDoPasso& p) {
        adicionarUma(p, "EmpresaUsuaria", "Vl_ContaAReceberAbaixoDesteDeveraCobrarDespesaBoleta", Money);
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao437()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao437").rodar([](QuadroDoPasso& p) {
        p.cadaUm([&] { p.alterador().criarTabela(layoutCheque()); });
    });
}

// Only the bank entries of type 1 name a payee.
void BPAtualizarBancoDeDados::AtualizarVersao438()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao438").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("TipoLanCCBancaria"), {{"Fl_PermitirFavorecido", Bit}});
        p.executarCadaUm({QStringLiteral("UPDATE TipoLanCCBancaria\rSET    Fl_PermitirFavorecido = 0\r"
                                         "WHERE  Cd_TipoLanCCBancaria <> 1\r"),
                          QStringLiteral("UPDATE TipoLanCCBancaria\rSET    Fl_PermitirFavorecido = %1\r"
                                         "WHERE  Cd_TipoLanCCBancaria = 1\r")
                              .arg(DialetoSql::boolean(true))});
        adicionarUma(p, "LanCcBancaria", "Nm_Favorecido", VarChar(50));
    });
}

// The staff's bank branch and account as texts, changed in place so that
// every stored value survives whole.
void BPAtualizarBancoDeDados::AtualizarVersao440()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao440").rodar([](QuadroDoPasso& p) {
        const QString funcionario = QStringLiteral("Funcionario");
        p.cadaUm([&] { p.alterador().alterarTipo(funcionario, QStringLiteral("Cd_Agencia"), VarChar(10)); },
                 [&] { p.alterador().alterarTipo(funcionario, QStringLiteral("Cd_Conta"), VarChar(20)); });
    });
}

// Every company stored asks for the odometer at the sale.
void BPAtualizarBancoDeDados::AtualizarVersao441()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao441").rodar([](QuadroDoPasso& p) {
        p.adicionarColunas(QStringLiteral("EmpresaUsuaria"), {{"Ic_ExigirHodometroNaVenda", Bit}});
        p.executarCadaUm({QStringLiteral("UPDATE EmpresaUsuaria\rSET    Ic_ExigirHodometroNaVenda = %1\r")
                              .arg(DialetoSql::boolean(true))});
        p.abrir();
        p.alterador().criarTabela(tempRelProduto5());
        p.fechar();
    });
}

void BPAtualizarBancoDeDados::AtualizarVersao445()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao445").rodar([](QuadroDoPasso& p) {
        adicionarUma(p, "NotaSaida", "Vl_Frete", Money);
    });
}
