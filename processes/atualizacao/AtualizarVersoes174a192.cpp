/*
 * Runs the schema steps from 174 to 192. The table helpers at the top describe tables as Tabela
 * values, and each step turns them into an ordered list of operations that runs inside a
 * QuadroDoPasso. In those lists a table comes before the keys that point at it, and a column
 * before the UPDATE that fills it. Steps build on one another: 179 replaces the grid made by 174,
 * 180 points at the groups of 174, and 192 widens the card types of 177.
 */
#include "BPAtualizarBancoDeDados.h"
#include "OperacoesDeEsquema.h"

#include "Tabela.h"

using namespace tipos;

namespace {

// Both columns are NaoNulo, so the row inserted by step 174 has to give code and name together.
// There is no company column: the groups are common to all companies.
Tabela grupoCliente()
{
    Tabela t(QStringLiteral("GrupoCliente"));
    t.coluna("Cd_GrupoCliente", Long, NaoNulo).coluna("Nm_GrupoCliente", VarChar(30), NaoNulo).chave({"Cd_GrupoCliente"});
    return t;
}

// The commission grid, from step 179 on per user company.
Tabela gradeComissao(bool porEmpresa)
{
    Tabela t(QStringLiteral("GradeComissao"));
    // The key of the shared form: customer group 1, product group 2 and Cd_Funcao 3 have one rate.
    // In the per company form the same three codes may return once for each Cd_PessoaUsuaria,
    // which goes first in both the table and the key.
    QStringList chave{"Cd_GrupoCliente", "Cd_GrupoProduto", "Cd_Funcao"};
    if (porEmpresa) {
        t.coluna("Cd_PessoaUsuaria", Long, NaoNulo);
        chave.prepend(QStringLiteral("Cd_PessoaUsuaria"));
    }
    t.coluna("Cd_GrupoCliente", Long, NaoNulo)
        .coluna("Cd_GrupoProduto", Long, NaoNulo)
        .coluna("Cd_Funcao", Long, NaoNulo)
        .coluna("Tx_Comissao", Money)
        .chave(chave)
        .indice("XIF193GradeComissao", {"Cd_GrupoCliente"})
        .indice("XIF194GradeComissao", {"Cd_GrupoProduto"})
        .indice("XIF195GradeComissao", {"Cd_Funcao"});
    if (porEmpresa) t.indice("XIF202GradeComissao", {"Cd_PessoaUsuaria"});
    return t;
}

// The foreign keys common to both forms of the grid, used by steps 174 and 179. The key to
// EmpresaUsuaria is not among them because the grid of 174 has no company column; 179 adds it as
// R_278.
QList<OperacaoDoPasso> chavesDaGrade()
{
    return {
        estrangeira("GradeComissao", "R_262", {"Cd_Funcao"}, "Funcao"),
        estrangeira("GradeComissao", "R_261", {"Cd_GrupoProduto"}, "GrupoProduto"),
        estrangeira("GradeComissao", "R_260", {"Cd_GrupoCliente"}, "GrupoCliente"),
    };
}

// Card numbers are unique within a company and a card type: card 15 of type 1 and card 15 of type
// 2 are two rows. R_269 of VendaCartaoPorCupomFiscal lists the same three key columns in the same
// order, so a change to this key has to be made there too.
Tabela cartao()
{
    Tabela t(QStringLiteral("Cartao"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Cartao", Long, NaoNulo)
        .coluna("Cd_TipoCartao", Long, NaoNulo)
        .coluna("Cd_Cliente", Long, NaoNulo)
        .coluna("Nm_Pessoa", VarChar(40), NaoNulo)
        .coluna("No_TipoPessoa", Byte)
        .coluna("Cd_CnpjCpf", VarChar(18))
        .coluna("Cd_IEstRg", VarChar(25))
        .chave({"Cd_PessoaUsuaria", "Cd_TipoCartao", "Cd_Cartao"})
        .indice("XIF196Cartao", {"Cd_PessoaUsuaria"})
        .indice("XIF197Cartao", {"Cd_TipoCartao"})
        .indice("XIF203Cartao", {"Cd_PessoaUsuaria", "Cd_Cliente"});
    return t;
}

// This is the table as step 177 creates it and has to stay so: step 192 adds
// Qt_PendenciasPermitidas afterwards and would fail if the column were already here.
Tabela tipoCartao()
{
    Tabela t(QStringLiteral("TipoCartao"));
    t.coluna("Cd_TipoCartao", Long, NaoNulo)
        .coluna("Nm_TipoCartao", VarChar(20), NaoNulo)
        .coluna("No_PessoaImpressaNoCupom", Byte)
        .chave({"Cd_TipoCartao"});
    return t;
}

// One row per card type at most, naming one customer of one company.
Tabela tipoCartaoCliente()
{
    Tabela t(QStringLiteral("TipoCartaoCliente"));
    // Cd_PessoaUsuaria and Cd_Cliente are required but lie outside the key; together they form the
    // foreign key R_274 to Cliente.
    t.coluna("Cd_TipoCartao", Long, NaoNulo)
        .coluna("Cd_Cliente", Long, NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_ProcedimentoAutorizacao", Long)
        .coluna("No_Estabelecimento", Long)
        .chave({"Cd_TipoCartao"})
        .indice("XIF202TipoCartaoCliente", {"Cd_PessoaUsuaria", "Cd_Cliente"});
    return t;
}

// The key is the coupon's four columns plus the card's type and number, so a coupon can carry
// several cards, but the same card once. Both foreign keys share Cd_PessoaUsuaria, which holds
// coupon and card to one company. The approval columns may be empty, so a sale can be stored
// before it is approved.
Tabela vendaCartaoPorCupomFiscal()
{
    Tabela t(QStringLiteral("VendaCartaoPorCupomFiscal"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_Impressora", Byte, NaoNulo)
        .coluna("No_CupomFiscal", Long, NaoNulo)
        .coluna("Dt_Emissao", DateTime, NaoNulo)
        .coluna("Cd_TipoCartao", Long, NaoNulo)
        .coluna("Cd_Cartao", Long, NaoNulo)
        .coluna("Ic_Aprovado", Bit)
        .coluna("Dt_Aprovacao", DateTime)
        .chave({"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao", "Cd_TipoCartao", "Cd_Cartao"})
        .indice("XIF276VendaCartaoPorCupomFiscal", {"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"})
        .indice("XIF277VendaCartaoPorCupomFiscal", {"Cd_PessoaUsuaria", "Cd_TipoCartao", "Cd_Cartao"});
    return t;
}


}  // namespace

// The customer groups, every customer in group 1 "GERAL"; the commission
// grid, empty; the coupon's seller and the commission settings.
void BPAtualizarBancoDeDados::AtualizarVersao174()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao174").rodar([](QuadroDoPasso& p) {
        // The lists are spelled out as QList so that operator+ can join them: 5 operations, the 3
        // of chavesDaGrade and 7 more, 15 in one run. Group 1 is inserted before the UPDATE puts
        // the customers in it, because R_259 is already in place and would refuse a group without
        // a row.
        emSequencia(p, QList<OperacaoDoPasso>{
                           criarTabela(grupoCliente()),
                           coluna("Cliente", "Cd_GrupoCliente", Long),
                           indice("Cliente", "XIF192Cliente", {"Cd_GrupoCliente"}),
                           estrangeira("Cliente", "R_259", {"Cd_GrupoCliente"}, "GrupoCliente"),
                           criarTabela(gradeComissao(false)),
                       } + chavesDaGrade()
                           + QList<OperacaoDoPasso>{
                               comando(QStringLiteral(
                                   "INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (1, 'GERAL')\r")),
                               comando(QStringLiteral("UPDATE Cliente SET Cd_GrupoCliente = 1\r")),
                               coluna("CupomFiscal", "Cd_Vendedor", Long),
                               indice("CupomFiscal", "XIF196CupomFiscal", {"Cd_PessoaUsuaria", "Cd_Vendedor"}),
                               estrangeira("CupomFiscal", "R_263", {"Cd_PessoaUsuaria", "Cd_Vendedor"}, "Funcionario"),
                               [](QuadroDoPasso& q) {
                                   // Both columns go through as one operation of the list. They
                                   // are added as null, and nothing in the step fills them.
                                   q.alterador().adicionarColuna(QStringLiteral("EmpresaUsuaria"),
                                                                 colunaNula(QStringLiteral("Ic_EmpresaPagaComissao"), Bit));
                                   q.alterador().adicionarColuna(QStringLiteral("EmpresaUsuaria"),
                                                                 colunaNula(QStringLiteral("Tx_ComissaoPadrao"), Money));
                               },
                               [](QuadroDoPasso& q) {
                                   q.alterador().adicionarColuna(QStringLiteral("ItemCupomFiscal"),
                                                                 colunaNula(QStringLiteral("Qt_KmPorLitro"), Money));
                                   q.alterador().adicionarColuna(QStringLiteral("ItemCupomFiscal"),
                                                                 colunaNula(QStringLiteral("Vl_ComissaoVendedor"), Money));
                               },
                           });
    });
}

// The agreement cards made anew with their types, the type's customer and
// the cards sold on a coupon; the coupon's former card number dropped;
// every product active, calibrations not allowed to any user.
void BPAtualizarBancoDeDados::AtualizarVersao177()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao177").rodar([](QuadroDoPasso& p) {
        p.abrir();
        // The old cards are not carried over: the new Cartao starts empty. R_266 waits until
        // TipoCartao exists, and VendaCartaoPorCupomFiscal comes after Cartao because R_269 points
        // at it. Removing No_Cartao loses the card numbers of past coupons, since nothing copies
        // them to the new table. FlMPermitidoAfericoes is text, hence the quoted '0'.
        semAbrir(
            p, {
                   comando(QStringLiteral("DROP TABLE Cartao\r")),
                   criarTabela(cartao()),
                   estrangeira("Cartao", "R_275", {"Cd_PessoaUsuaria", "Cd_Cliente"}, "Cliente"),
                   estrangeira("Cartao", "R_265", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                   criarTabela(tipoCartao()),
                   criarTabela(tipoCartaoCliente()),
                   estrangeira("TipoCartaoCliente", "R_274", {"Cd_PessoaUsuaria", "Cd_Cliente"}, "Cliente"),
                   estrangeira("TipoCartaoCliente", "R_273", {"Cd_TipoCartao"}, "TipoCartao"),
                   estrangeira("Cartao", "R_266", {"Cd_TipoCartao"}, "TipoCartao"),
                   [](QuadroDoPasso& q) { q.alterador().removerColuna(QStringLiteral("CupomFiscal"), QStringLiteral("No_Cartao")); },
                   criarTabela(vendaCartaoPorCupomFiscal()),
                   estrangeira("VendaCartaoPorCupomFiscal", "R_269", {"Cd_PessoaUsuaria", "Cd_TipoCartao", "Cd_Cartao"},
                               "Cartao"),
                   estrangeira("VendaCartaoPorCupomFiscal", "R_268",
                               {"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"}, "CupomFiscal"),
                   coluna("Cliente", "No_LayOutArqImpCartoes", Long),
                   coluna("Produto", "Ic_Ativo", Bit),
                   comando(QStringLiteral("UPDATE Produto SET Ic_Ativo = 1\r")),
                   coluna("Usuario", "FlMPermitidoAfericoes", VarChar(1)),
                   comando(QStringLiteral("UPDATE Usuario SET FlMPermitidoAfericoes = '0'\r")),
               });
    });
}

// The commission grid made again, empty, per user company.
void BPAtualizarBancoDeDados::AtualizarVersao179()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao179").rodar([](QuadroDoPasso& p) {
        // The rates entered since step 174 go with the old table: they name no company, and the
        // new key requires one. The DROP comes first because the new table reuses the table, index
        // and foreign key names.
        emSequencia(p, QList<OperacaoDoPasso>{
                           comando(QStringLiteral("DROP TABLE GradeComissao\r")),
                           criarTabela(gradeComissao(true)),
                           estrangeira("GradeComissao", "R_278", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                       } + chavesDaGrade());
    });
}

// The company's default customer group, none at first.
void BPAtualizarBancoDeDados::AtualizarVersao180()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao180").rodar([](QuadroDoPasso& p) {
        // GrupoCliente must already exist from step 174. Companies already stored keep NULL, which
        // a foreign key accepts.
        semAbrir(p, {
                                coluna("EmpresaUsuaria", "Cd_GrupoClientePadrao", Long),
                                indice("EmpresaUsuaria", "XIF203EmpresaUsuaria", {"Cd_GrupoClientePadrao"}),
                                estrangeira("EmpresaUsuaria", "R_279", {"Cd_GrupoClientePadrao"}, "GrupoCliente"),
                            });
    });
}

// Three options of the company on the cheques it accepts.
void BPAtualizarBancoDeDados::AtualizarVersao186()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao186").rodar([](QuadroDoPasso& p) {
        // No UPDATE follows, unlike for Ic_Ativo in step 177, so the step itself sets none of the
        // three options for companies already stored.
        semAbrir(p, {
                                coluna("EmpresaUsuaria", "Ic_AceitarChClienteNaoAutorizado", Bit),
                                coluna("EmpresaUsuaria", "Ic_AceitarChClienteCreditoADefinir", Bit),
                                coluna("EmpresaUsuaria", "Ic_AceitarChPreClienteNaoCadastrado", Bit),
                            });
    });
}

// The pendencies a card type allows, none for the types there.
void BPAtualizarBancoDeDados::AtualizarVersao192()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao192").rodar([](QuadroDoPasso& p) {
        semAbrir(p, {[](QuadroDoPasso& q) {
                             // Spelled out as a Coluna because colunaNula takes just a name and a
                             // type, and this column also carries a "0", which spares the step an
                             // UPDATE.
                             q.alterador().adicionarColuna(QStringLiteral("TipoCartao"),
                                                           Coluna{QStringLiteral("Qt_PendenciasPermitidas"), Long, false,
                                                                  QStringLiteral("0")});
                         }});
    });
}
