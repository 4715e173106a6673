#include "BPAtualizarBancoDeDados.h"
#include "OperacoesDeEsquema.h"

#include "DialetoSql.h"
#include "Tabela.h"

using namespace tipos;

namespace {

// A column added and set to one value in every row.
QList<OperacaoDoPasso> colunaComValor(const char* tabela, const char* nome, TipoColuna tipo, const char* valor)
{
    return {coluna(tabela, nome, tipo),
            comando(QStringLiteral("UPDATE %1 SET %2 = %3\r").arg(QLatin1String(tabela), QLatin1String(nome),
                                                                    QLatin1String(valor)))};
}

// The tax slots 17 to 20, each as its columns in order.
OperacaoDoPasso faixas17a20(const char* tabela, const QList<QPair<const char*, TipoColuna>>& porFaixa)
{
    return [=](QuadroDoPasso& p) {
        for (int faixa = 17; faixa <= 20; ++faixa)
            for (const auto& [prefixo, tipo] : porFaixa)
                p.alterador().adicionarColuna(QLatin1String(tabela),
                                              colunaNula(QLatin1String(prefixo) + QString::number(faixa), tipo));
    };
}

// Where a person's date of entry is empty or later than the earliest date
// of their rows in a source.
QString inclusaoPelaOrigem(const char* tabela, const char* data, const char* ligacao)
{
    const QString menor =
        QStringLiteral("(SELECT MIN(%1.%2) FROM %1 WHERE %3)").arg(QLatin1String(tabela), QLatin1String(data), QLatin1String(ligacao));
    return QStringLiteral("UPDATE Pessoa\rSET    Dt_Inclusao = %1\rWHERE  Dt_Inclusao IS NULL OR Dt_Inclusao > %1\r").arg(menor);
}

Tabela registro60Analitico()
{
    Tabela t(QStringLiteral("ECFRegistro60Analitico"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Impressora", Byte, NaoNulo)
        .coluna("Ds_TipoRegistro", VarChar(4), NaoNulo)
        .coluna("Dt_Movimento", DateTime, NaoNulo)
        .coluna("Vl_Cancelamentos", Money)
        .coluna("Vl_Descontos", Money)
        .coluna("Vl_PorAliquota", Money)
        .coluna("Ds_Transferiu", Char(1))
        .chave({"Cd_PessoaUsuaria", "No_Impressora", "Ds_TipoRegistro", "Dt_Movimento"});
    return t;
}

Tabela registro60Mestre()
{
    Tabela t(QStringLiteral("ECFRegistro60Mestre"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Impressora", Byte, NaoNulo)
        .coluna("Ds_ModeloECF", VarChar(5), NaoNulo)
        .coluna("Dt_Movimento", DateTime, NaoNulo)
        .coluna("No_CupomFiscalFinal", Long)
        .coluna("No_CupomFiscalInicial", Long)
        .coluna("Ds_Transferiu", Char(1))
        .coluna("Vl_GTotalFinal", Money)
        .coluna("Vl_GTotalInicial", Money)
        .coluna("No_ReinicioDaOperacao", Long)
        .coluna("Qt_ContReducoes", Long)
        .chave({"Cd_PessoaUsuaria", "No_Impressora", "Dt_Movimento"})
        .indice("XIF268ECFRegistro60Mestre", {"Cd_PessoaUsuaria", "No_Impressora"});
    return t;
}

}  // namespace

// The receipts' type-adjustment flag, 0 for the receipts numbered up to
// 500000, set in ranges of 10000 numbers.
void BPAtualizarBancoDeDados::AtualizarVersao229()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao229").rodar([](QuadroDoPasso& p) {
        p.abrir();
        p.alterador().adicionarColuna(QStringLiteral("Recebimento"), colunaNula(QStringLiteral("Ic_AjusteTipoRecebimento"), Bit));
        for (int faixa = 1; faixa <= 50; ++faixa)
            p.executar(QStringLiteral("UPDATE Recebimento\rSET    Ic_AjusteTipoRecebimento = 0\r"
                                      "WHERE  No_Recebimento BETWEEN %1 AND %2\r")
                           .arg((faixa - 1) * 10000)
                           .arg(faixa * 10000));
        p.fechar();
    });
}

// The stock difference found at inventory, none so far.
void BPAtualizarBancoDeDados::AtualizarVersao240()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao240").rodar([](QuadroDoPasso& p) {
        p.abrir();
        semAbrir(p, colunaComValor("Produto", "Qt_DiferencaInventarioEstoque", Double, "0"));
    });
}

// The tax slots 17 to 20 of the printers and of their summary map.
void BPAtualizarBancoDeDados::AtualizarVersao244()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao244").rodar([](QuadroDoPasso& p) {
        p.abrir();
        semAbrir(p, {faixas17a20("ECF", {{"Tp_T", Byte}, {"Al_T", Money}}),
                     faixas17a20("MapaResumoECF", {{"Tp_T", Byte}, {"Vl_T", Money}, {"Al_T", Money}})});
    });
}

// Each person's date of entry: the earliest of their receivables, coupons,
// receipts (by document number) and shifts, else the server's time now.
void BPAtualizarBancoDeDados::AtualizarVersao245()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao245").rodar([](QuadroDoPasso& p) {
        cadaUmFechado(p, {
                             coluna("Pessoa", "Dt_Inclusao", DateTime),
                             comando(inclusaoPelaOrigem("ContaAReceber", "Dt_Emissao", "ContaAReceber.Cd_Pessoa = Pessoa.Cd_Pessoa")),
                             comando(inclusaoPelaOrigem("CupomFiscal", "Dt_Emissao", "CupomFiscal.Cd_Cliente = Pessoa.Cd_Pessoa")),
                             comando(inclusaoPelaOrigem("Recebimento", "Dt_Lancamento", "Recebimento.Cd_CgcCpf0 = Pessoa.Cd_CgcCpf")),
                             comando(inclusaoPelaOrigem("Caixa", "Dt_Abertura", "Caixa.Cd_Funcionario = Pessoa.Cd_Pessoa")),
                             [](QuadroDoPasso& q) {
                                 q.executar(QStringLiteral("UPDATE Pessoa SET Dt_Inclusao = %1 WHERE Dt_Inclusao IS NULL\r")
                                                .arg(q.dialeto().now()));
                             },
                         });
    });
}

// The first screen of a sale at the point of sale: the sale's type.
void BPAtualizarBancoDeDados::AtualizarVersao255()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao255").rodar([](QuadroDoPasso& p) {
        cadaUmFechado(p, colunaComValor("EmpresaUsuaria", "No_TipoTelaInicialDeVendas", Long, "1"));
    });
}

// The printer's model, the one model known so far for every printer.
void BPAtualizarBancoDeDados::AtualizarVersao256()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao256").rodar([](QuadroDoPasso& p) {
        cadaUmFechado(p, colunaComValor("ECF", "Cd_ModeloECF", Long, "2"));
    });
}

// The fiscal export's register 60 kept per printer and day.
void BPAtualizarBancoDeDados::AtualizarVersao259()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao259").rodar([](QuadroDoPasso& p) {
        cadaUmFechado(p, {
                             criarTabela(registro60Analitico()),
                             criarTabela(registro60Mestre()),
                             estrangeira("ECFRegistro60Analitico", "R_289",
                                         {"Cd_PessoaUsuaria", "No_Impressora", "Dt_Movimento"}, "ECFRegistro60Mestre"),
                             estrangeira("ECFRegistro60Mestre", "R_288", {"Cd_PessoaUsuaria", "No_Impressora"}, "ECF"),
                         });
    });
}

// The shift's coupon discounts, none so far.
void BPAtualizarBancoDeDados::AtualizarVersao266()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao266").rodar([](QuadroDoPasso& p) {
        cadaUmFechado(p, colunaComValor("Caixa", "Vl_DescontoCF", Money, "0"));
    });
}
