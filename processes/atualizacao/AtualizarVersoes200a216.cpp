#include "BPAtualizarBancoDeDados.h"
#include "OperacoesDeEsquema.h"

#include "Tabela.h"

using namespace tipos;

namespace {

Tabela logLiberacaoBico()
{
    Tabela t(QStringLiteral("LogLiberacaoBico"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Liberacao", Long, NaoNulo)
        .coluna("Cd_Bomba", Byte, NaoNulo)
        .coluna("Cd_Caixa", Long, NaoNulo)
        .coluna("Cd_Veiculo", VarChar(8))
        .coluna("Dt_Liberacao", DateTime, NaoNulo)
        .coluna("Ic_BaixaAutomatica", Bit)
        .coluna("No_TipoPagamento", Byte)
        .coluna("No_TipoVencimento", Byte)
        .coluna("Cd_Funcionario", Long)
        .chave({"Cd_PessoaUsuaria", "No_Liberacao"})
        .indice("XIF204LogLiberacaoBico", {"Cd_PessoaUsuaria"})
        .indice("XIF205LogLiberacaoBico", {"Cd_PessoaUsuaria", "Cd_Bomba"})
        .indice("XIF206LogLiberacaoBico", {"Cd_PessoaUsuaria", "Cd_Veiculo"});
    return t;
}

Tabela identificacaoDoCliente()
{
    Tabela t(QStringLiteral("IdentificacaoDoCliente"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Cliente", Long, NaoNulo)
        .coluna("Id_CampoExtraCF", VarChar(50), NaoNulo)
        .coluna("Nm_IdentificacaoDoCliente", VarChar(60))
        .chave({"Cd_PessoaUsuaria", "Cd_Cliente", "Id_CampoExtraCF"});
    return t;
}

// The rules into an entry product that one of the rules chosen by
// `condicao` names, over every company: that rule and its siblings go.
OperacaoDoPasso apagarRegrasDaEntrada(const char* condicao)
{
    return comando(QStringLiteral("DELETE FROM ProdutoTransferencia\rWHERE  Cd_ProdutoEntrada IN (SELECT Cd_ProdutoEntrada\r"
                                  "                             FROM   ProdutoTransferencia\r%1)\r")
                       .arg(QLatin1String(condicao)));
}


}  // namespace

// The most units one packaging transfer may move.
void BPAtualizarBancoDeDados::AtualizarVersao200()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao200").rodar([](QuadroDoPasso& p) {
        semAbrir(p, {coluna("EmpresaUsuaria", "Qt_MaximaTransfEmbalagem", Long)});
    });
}

// Whether the receipts report may be seen at the cash desk.
void BPAtualizarBancoDeDados::AtualizarVersao206()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao206").rodar([](QuadroDoPasso& p) {
        semAbrir(p, {coluna("EmpresaUsuaria", "Ic_PermitirVisualizarRelRecebimentosNoCaixa", Bit)});
    });
}

// The log of the nozzles' releases.
void BPAtualizarBancoDeDados::AtualizarVersao207()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao207").rodar([](QuadroDoPasso& p) {
        emSequencia(p, {
                           criarTabela(logLiberacaoBico()),
                           estrangeira("LogLiberacaoBico", "R_282", {"Cd_PessoaUsuaria", "Cd_Veiculo"}, "Veiculo"),
                           estrangeira("LogLiberacaoBico", "R_281", {"Cd_PessoaUsuaria", "Cd_Bomba"}, "Bomba"),
                           estrangeira("LogLiberacaoBico", "R_280", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                           indice("LogLiberacaoBico", "XIF414LogLiberacaoBico", {"Cd_PessoaUsuaria", "Cd_Funcionario"}),
                           estrangeira("LogLiberacaoBico", "R_284", {"Cd_PessoaUsuaria", "Cd_Funcionario"}, "Funcionario"),
                       });
    });
}

// The coupon's closing text, the releasing device's kind and the index of
// the dispensings not yet written off.
void BPAtualizarBancoDeDados::AtualizarVersao210()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao210").rodar([](QuadroDoPasso& p) {
        semAbrir(p, {
                                 coluna("EmpresaUsuaria", "Ds_TextoFinalCF", VarChar(200)),
                                 coluna("LogLiberacaoBico", "No_TipoHardware", Integer),
                                 indice("Abastecimento", "Abastecimento_05", {"Cd_PessoaUsuaria", "Ic_Baixado"}),
                             });
    });
}

// A withdrawn product with one rule only makes that rule automatic; then
// every entry product with two automatic rules, a rule into itself or a
// factor of 1 or less loses all its rules. Counted over all companies.
void BPAtualizarBancoDeDados::AtualizarVersao212()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao212").rodar([](QuadroDoPasso& p) {
        semAbrir(
            p, {
                   coluna("ProdutoTransferencia", "Ic_TransferenciaAutomatica", Bit),
                   coluna("EmpresaUsuaria", "Ic_UtilizaTransferenciaEmbalagem", Bit),
                   comando(QStringLiteral("UPDATE ProdutoTransferencia\rSET    Ic_TransferenciaAutomatica = 1\r"
                                          "WHERE  Cd_ProdutoBaixa IN (SELECT Cd_ProdutoBaixa\r"
                                          "                           FROM   ProdutoTransferencia\r"
                                          "                           GROUP  BY Cd_ProdutoBaixa\r"
                                          "                           HAVING COUNT(*) = 1)\r")),
                   apagarRegrasDaEntrada("WHERE  Ic_TransferenciaAutomatica <> 0\rGROUP  BY Cd_ProdutoEntrada\r"
                                         "HAVING COUNT(*) > 1"),
                   apagarRegrasDaEntrada("WHERE  Cd_ProdutoEntrada = Cd_ProdutoBaixa"),
                   apagarRegrasDaEntrada("WHERE  Qt_FatorMultiplicacao <= 1"),
               });
    });
}

// The texts that identify a customer, one per extra field of the coupon.
void BPAtualizarBancoDeDados::AtualizarVersao216()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao216").rodar([](QuadroDoPasso& p) {
        semAbrir(p, {
                                 criarTabela(identificacaoDoCliente()),
                                 estrangeira("IdentificacaoDoCliente", "R_287", {"Cd_PessoaUsuaria", "Cd_Cliente"},
                                             "Cliente"),
                             });
    });
}
