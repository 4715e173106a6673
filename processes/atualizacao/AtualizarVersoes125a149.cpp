/*
 * Carries the database schema through version steps 125, 131, 133, 142, 147, 148 and 149, covering
 * payables, payments, customer commitments and the general cash book. The functions in the unnamed
 * namespace describe a table in memory or build one operation; the AtualizarVersao methods list
 * such operations, and QuadroDoPasso runs them under the step's name. The steps depend on version
 * order: 142 and 149 refer to tables that 125 creates, and 148 drops what 147 made. Within a step
 * the order of the list matters too, since a foreign key needs both of its tables in place. Two
 * descriptions can share one table name because they belong to different versions.
 */
#include "BPAtualizarBancoDeDados.h"
#include "OperacoesDeEsquema.h"

#include "Tabela.h"

using namespace tipos;

namespace {

// Payables are numbered within a user company, so number 7 can exist under company 1 and again
// under company 2. Whatever refers to a payable must therefore carry both Cd_PessoaUsuaria and
// No_ContasAPagar, as the tie tables below do.
Tabela contaAPagar()
{
    Tabela t(QStringLiteral("ContaAPagar"));
    // Just the company, the number, the supplier and the payable type are required. The due date
    // and the amounts may be NULL, and in SQL a sum with a NULL term is NULL, so queries must
    // allow for that before adding Vl_Debito to Vl_Acrescimo. Cd_BancoContaAPagar may also be
    // NULL, in which case the foreign key to Banco checks nothing.
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_ContasAPagar", Long, NaoNulo)
        .coluna("No_Situacao", Byte)
        .coluna("Id_DocumentoFornecedor", VarChar(25))
        .coluna("Cd_FPag", Byte)
        .coluna("No_CodigoBarras", VarChar(47))
        .coluna("Qt_DiasProtesto", Byte)
        .coluna("Cd_BancoContaAPagar", Integer)
        .coluna("Dt_Vencimento", DateTime)
        .coluna("Vl_MoraDiaria", Money)
        .coluna("Vl_Debito", Money)
        .coluna("Vl_Acrescimo", Money)
        .coluna("Vl_MoraMulta", Money)
        .coluna("Vl_Descontos", Money)
        .coluna("Vl_Pagamentos", Money)
        .coluna("Vl_SaldoDebito", Money)
        .coluna("No_SeqDespesa", Long)
        .coluna("Cd_Fornecedor", Long, NaoNulo)
        .coluna("Cd_TipoContaAPagar", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar"})
        .indice("XIF122ContaAPagar", {"Cd_PessoaUsuaria"})
        .indice("XIF123ContaAPagar", {"Cd_BancoContaAPagar"})
        .indice("XIF128ContaAPagar", {"Cd_Fornecedor", "Cd_PessoaUsuaria"})
        .indice("XIF180ContaAPagar", {"Cd_TipoContaAPagar"})
        .indice("ContasAPagar_02", {"No_SeqDespesa"});
    return t;
}

// A many-to-many tie: the key spans all three columns, so payable 10 of company 1 can be tied to
// expenses 5 and 6, but the row (1, 10, 5) can exist once. The single Cd_PessoaUsuaria serves both
// foreign keys, which keeps a payable from being tied to another company's expense.
Tabela contaAPagarDeDespesa()
{
    Tabela t(QStringLiteral("ContaAPagarDeDespesa"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_ContasAPagar", Long, NaoNulo)
        .coluna("No_Despesa", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar", "No_Despesa"})
        .indice("XIF177ContaAPagarDeDespesa", {"Cd_PessoaUsuaria", "No_ContasAPagar"})
        .indice("XIF178ContaAPagarDeDespesa", {"Cd_PessoaUsuaria", "No_Despesa"});
    return t;
}

// The entry number alone is the key: unique over the whole table.
Tabela lanCcBancaria()
{
    Tabela t(QStringLiteral("LanCcBancaria"));
    // The company is an ordinary column here: entry 7 of company 1 rules out an entry 7 for
    // company 2. Company, bank, branch and account together point to the row in ConBan.
    // Dt_LanPrevisto is required while Dt_LanRealizado may be NULL, so an entry can be stored with
    // its foreseen date alone.
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Banco", Integer, NaoNulo)
        .coluna("Cd_Agencia", Integer, NaoNulo)
        .coluna("Cd_Conta", Long, NaoNulo)
        .coluna("No_LanCcBancaria", Long, NaoNulo)
        .coluna("Cd_TipoLanCCBancaria", Byte, NaoNulo)
        .coluna("Ic_Conciliado", Bit, NaoNulo)
        .coluna("Dt_LanRealizado", DateTime)
        .coluna("Dt_LanPrevisto", DateTime, NaoNulo)
        .coluna("Vl_Saldo", Money, NaoNulo)
        .coluna("Vl_Lancamento", Money, NaoNulo)
        .chave({"No_LanCcBancaria"})
        .indice("XIF165LanCcBancaria", {"Cd_PessoaUsuaria", "Cd_Banco", "Cd_Agencia", "Cd_Conta"})
        .indice("XIF166LanCcBancaria", {"Cd_TipoLanCCBancaria"});
    return t;
}

// Holds the amounts and the date of a payment, numbered per user company. What was paid and what
// carried the money are not columns here but rows in the PagamentoDe and PagamentoPor tables,
// which refer back by Cd_PessoaUsuaria and Cd_Pagamento.
Tabela pagamento()
{
    Tabela t(QStringLiteral("Pagamento"));
    // The three amounts are stored separately and all are required; the table has no rule linking
    // Vl_Pagamento to the other two. No_PagamentoPor and No_PagamentoDe are required as well, but
    // no foreign key restricts their values.
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .coluna("Vl_Principal", Money, NaoNulo)
        .coluna("Vl_MoraOuMulta", Money, NaoNulo)
        .coluna("Vl_Pagamento", Money, NaoNulo)
        .coluna("Dt_Pagamento", DateTime, NaoNulo)
        .coluna("No_PagamentoPor", Long, NaoNulo)
        .coluna("No_PagamentoDe", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF167Pagamento", {"Cd_PessoaUsuaria"});
    return t;
}

// One payment can settle several payables, and one payable can take several payments. The key puts
// the payable before the payment, which suits looking up the payments of a payable; XIF168 serves
// the opposite search, from a payment to what it settled.
Tabela pagamentoDeConta()
{
    Tabela t(QStringLiteral("PagamentoDeConta"));
    t.coluna("Cd_Pagamento", Long, NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_ContasAPagar", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar", "Cd_Pagamento"})
        .indice("XIF168PagamentoDeConta", {"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF169PagamentoDeConta", {"Cd_PessoaUsuaria", "No_ContasAPagar"});
    return t;
}

// The counterpart of pagamentoDeConta for expenses paid directly, with No_Despesa in the place of
// No_ContasAPagar and the same key order.
Tabela pagamentoDeDespesa()
{
    Tabela t(QStringLiteral("PagamentoDeDespesa"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .coluna("No_Despesa", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_Despesa", "Cd_Pagamento"})
        .indice("XIF170PagamentoDeDespesa", {"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF171PagamentoDeDespesa", {"Cd_PessoaUsuaria", "No_Despesa"});
    return t;
}

// The key is the payment's own key and there are no other columns, so a payment has at most one
// row here and the row's presence is all it tells. AtualizarVersao149 drops this form and creates
// the one described by pagamentoPorCaixa under the same table name.
Tabela pagamentoPorCaixaDoPagamento()
{
    Tabela t(QStringLiteral("PagamentoPorCaixa"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_Pagamento"});
    return t;
}

// The bank entry is named by No_LanCcBancaria alone because, in this version, that number is the
// whole key of LanCcBancaria. A change to that key has to reach this table and its foreign key
// R_238 as well.
Tabela pagamentoPorLanCcBancaria()
{
    Tabela t(QStringLiteral("PagamentoPorLanCcBancaria"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .coluna("No_LanCcBancaria", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_Pagamento", "No_LanCcBancaria"})
        .indice("XIF172PagamentoPorLanCcBancaria", {"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF173PagamentoPorLanCcBancaria", {"No_LanCcBancaria"});
    return t;
}

// A person's account entry is identified by three columns, and all of them are repeated here next
// to the payment's two. Dt_Lancamento is part of that identity, so it must equal the stored
// entry's value exactly, time of day included, or the foreign key R_239 refuses the row.
Tabela pagamentoPorLanCcPessoa()
{
    Tabela t(QStringLiteral("PagamentoPorLanCcPessoa"));
    t.coluna("Cd_Pessoa", Long, NaoNulo)
        .coluna("Dt_Lancamento", DateTime, NaoNulo)
        .coluna("No_LancamentoCcPessoa", Long, NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .chave({"Cd_Pessoa", "Dt_Lancamento", "No_LancamentoCcPessoa", "Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF174PagamentoPorLanCcPessoa", {"Cd_Pessoa", "Dt_Lancamento", "No_LancamentoCcPessoa"})
        .indice("XIF175PagamentoPorLanCcPessoa", {"Cd_PessoaUsuaria", "Cd_Pagamento"});
    return t;
}

// The type codes have no company column, so one list serves all user companies. The code is not
// generated by the table: an insert must supply it, as tipoDeConta does.
Tabela tipoContaAPagar()
{
    Tabela t(QStringLiteral("TipoContaAPagar"));
    t.coluna("Cd_TipoContaAPagar", Long, NaoNulo).coluna("Ds_ContaAPagar", VarChar(30)).chave({"Cd_TipoContaAPagar"});
    return t;
}

// A purchase invoice is identified by company, supplier, type and number together: number 100 from
// supplier 3 and number 100 from supplier 4 are two invoices. The key adds the payable's number,
// so an invoice can have several payables, for example one for each instalment.
Tabela contaAPagarDeNotaEntrada()
{
    Tabela t(QStringLiteral("ContaAPagarDeNotaEntrada"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_ContasAPagar", Long, NaoNulo)
        .coluna("Cd_Fornecedor", Long, NaoNulo)
        .coluna("Cd_TipoNF", Byte, NaoNulo)
        .coluna("No_Nota", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "No_ContasAPagar", "Cd_Fornecedor", "Cd_TipoNF", "No_Nota"})
        .indice("XIF204ContaAPagarDeNotaEntrada", {"Cd_PessoaUsuaria", "No_ContasAPagar"})
        .indice("XIF205ContaAPagarDeNotaEntrada", {"Cd_PessoaUsuaria", "Cd_Fornecedor", "Cd_TipoNF", "No_Nota"});
    return t;
}

// The commitments as first made: numbered per customer.
Tabela empenhoNumerado()
{
    // Same table name as in empenho() below, so the two forms cannot exist side by side. Being
    // numbered per customer, commitment 1 of customer 5 and commitment 1 of customer 6 are
    // different rows.
    Tabela t(QStringLiteral("Empenho"));
    t.coluna("No_Empenho", Long, NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Cliente", Long, NaoNulo)
        .coluna("Dt_Emissao", DateTime, NaoNulo)
        .coluna("No_Situacao", Byte, NaoNulo)
        .coluna("Vl_Total", Money, NaoNulo)
        .coluna("Ds_Observacao", VarChar(250))
        .chave({"Cd_PessoaUsuaria", "Cd_Cliente", "No_Empenho"})
        .indice("XIF184Empenho", {"Cd_PessoaUsuaria"})
        .indice("XIF186Empenho", {"Cd_PessoaUsuaria", "Cd_Cliente"});
    return t;
}

// The key starts with No_Item, so it gives little help in finding all the items of one commitment;
// XIF183, which starts with No_Empenho, covers that search and the columns of R_249.
Tabela itemEmpenhoNumerado()
{
    Tabela t(QStringLiteral("ItemEmpenho"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Cliente", Long, NaoNulo)
        .coluna("No_Empenho", Long, NaoNulo)
        .coluna("No_Item", Byte, NaoNulo)
        .coluna("Qt_Unidade", Double)
        .coluna("Vl_Unitario", Money)
        .chave({"No_Item", "No_Empenho", "Cd_PessoaUsuaria", "Cd_Cliente"})
        .indice("XIF183ItemEmpenho", {"No_Empenho", "Cd_PessoaUsuaria", "Cd_Cliente"});
    return t;
}

// The commitments identified by a text per customer, each item naming its product.
Tabela empenho()
{
    Tabela t(QStringLiteral("Empenho"));
    // As text, the identifiers 7 and 07 are two different commitments, which a numeric column
    // could not tell apart. The issue date, the situation and the total, required in
    // empenhoNumerado, may be NULL here, so code reading them has to accept a missing value.
    t.coluna("Id_Empenho", VarChar(18), NaoNulo)
        .coluna("No_Situacao", Byte)
        .coluna("Ds_Observacao", VarChar(250))
        .coluna("Vl_Total", Money)
        .coluna("Dt_Emissao", DateTime)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Cliente", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_Cliente", "Id_Empenho"})
        .indice("XIF184Empenho", {"Cd_PessoaUsuaria"})
        .indice("XIF186Empenho", {"Cd_PessoaUsuaria", "Cd_Cliente"});
    return t;
}

// Id_Empenho repeats the type and length used in empenho(); the two must change together, because
// R_249 joins them. Cd_Produto is required but stays outside the key, so two items of one
// commitment may name the same product.
Tabela itemEmpenho()
{
    Tabela t(QStringLiteral("ItemEmpenho"));
    t.coluna("Vl_Unitario", Money)
        .coluna("Qt_Unidade", Double)
        .coluna("No_Item", Byte, NaoNulo)
        .coluna("Id_Empenho", VarChar(18), NaoNulo)
        .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Cliente", Long, NaoNulo)
        .coluna("Cd_Produto", Long, NaoNulo)
        .chave({"No_Item", "Id_Empenho", "Cd_PessoaUsuaria", "Cd_Cliente"})
        .indice("XIF183ItemEmpenho", {"Id_Empenho", "Cd_PessoaUsuaria", "Cd_Cliente"})
        .indice("XIF186ItemEmpenho", {"Cd_PessoaUsuaria", "Cd_Produto"});
    return t;
}

// The date comes before the entry number in the key.
Tabela lanCaixaGeral()
{
    Tabela t(QStringLiteral("LanCaixaGeral"));
    // Since the date is in the key, an entry number may repeat from one date to another: entry 1
    // of 3 March and entry 1 of 4 March can both exist for a company. A reference to an entry must
    // therefore give company, date and number.
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_LancamentoCaixaGeral", Long, NaoNulo)
        .coluna("Dt_Lancamento", DateTime, NaoNulo)
        .coluna("Ds_Historico", VarChar(60))
        .coluna("Vl_Saldo", Money)
        .coluna("Vl_Lancamento", Money)
        .chave({"Cd_PessoaUsuaria", "Dt_Lancamento", "No_LancamentoCaixaGeral"})
        .indice("XIF187LanCaixaGeral", {"Cd_PessoaUsuaria"});
    return t;
}

// Unlike the form made in version 125, a row names the cash book entry that carried the payment,
// and the four-column key lets one payment be spread over several entries. Dt_Lancamento is here
// because LanCaixaGeral has it in its key.
Tabela pagamentoPorCaixa()
{
    Tabela t(QStringLiteral("PagamentoPorCaixa"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("Cd_Pagamento", Long, NaoNulo)
        .coluna("Dt_Lancamento", DateTime, NaoNulo)
        .coluna("No_LancamentoCaixaGeral", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", "Cd_Pagamento", "Dt_Lancamento", "No_LancamentoCaixaGeral"})
        .indice("XIF176PagamentoPorCaixa", {"Cd_PessoaUsuaria", "Cd_Pagamento"})
        .indice("XIF188PagamentoPorCaixa", {"Cd_PessoaUsuaria", "Dt_Lancamento", "No_LancamentoCaixaGeral"});
    return t;
}

// Builds the insert of one payable type as an operation for a step's list; calling it only
// prepares the command.
OperacaoDoPasso tipoDeConta(int codigo, const char* descricao)
{
    // The first arg fills %1 with the code and the second fills %2 with the text, so
    // tipoDeConta(3, "CH-CHEQUE") ends in VALUES (3, 'CH-CHEQUE'). The column takes 30 characters;
    // the longest text passed below, DM-DUPLICATA MERCANTIL, has 22.
    return comando(QStringLiteral("INSERT INTO TipoContaAPagar (Cd_TipoContaAPagar, Ds_ContaAPagar) VALUES (%1, '%2')\r")
                       .arg(codigo)
                       .arg(QLatin1String(descricao)));
}

}  // namespace

// The payables, the payments and what each paid and was made through,
// created empty; the former payables are dropped without a copy.
void BPAtualizarBancoDeDados::AtualizarVersao125()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao125").rodar([](QuadroDoPasso& p) {
        // The drop comes first because the new ContaAPagar takes the same name. All tables are
        // created before the first foreign key, so their own order is free: ContaAPagar is listed
        // ahead of TipoContaAPagar, to which R_246 points. Banco, EmpresaUsuaria, Fornecedor,
        // Despesa, TipoLanCCBancaria, ConBan and LanCCPessoa are not created here and must already
        // exist.
        emSequencia(p, {
                           comando(QStringLiteral("DROP TABLE ContaAPagar")),
                           criarTabela(contaAPagar()),
                           criarTabela(contaAPagarDeDespesa()),
                           criarTabela(lanCcBancaria()),
                           criarTabela(pagamento()),
                           criarTabela(pagamentoDeConta()),
                           criarTabela(pagamentoDeDespesa()),
                           criarTabela(pagamentoPorCaixaDoPagamento()),
                           criarTabela(pagamentoPorLanCcBancaria()),
                           criarTabela(pagamentoPorLanCcPessoa()),
                           criarTabela(tipoContaAPagar()),
                           estrangeira("ContaAPagar", "R_246", {"Cd_TipoContaAPagar"}, "TipoContaAPagar"),
                           estrangeira("ContaAPagar", "R_162", {"Cd_BancoContaAPagar"}, "Banco"),
                           estrangeira("ContaAPagar", "R_158", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                           estrangeira("ContaAPagar", "R_157", {"Cd_PessoaUsuaria", "Cd_Fornecedor"}, "Fornecedor"),
                           estrangeira("ContaAPagarDeDespesa", "R_243", {"Cd_PessoaUsuaria", "No_Despesa"}, "Despesa"),
                           estrangeira("ContaAPagarDeDespesa", "R_242", {"Cd_PessoaUsuaria", "No_ContasAPagar"},
                                       "ContaAPagar"),
                           estrangeira("LanCcBancaria", "R_231", {"Cd_TipoLanCCBancaria"}, "TipoLanCCBancaria"),
                           estrangeira("LanCcBancaria", "R_230", {"Cd_PessoaUsuaria", "Cd_Banco", "Cd_Agencia", "Cd_Conta"},
                                       "ConBan"),
                           estrangeira("Pagamento", "R_232", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                           estrangeira("PagamentoDeConta", "R_234", {"Cd_PessoaUsuaria", "No_ContasAPagar"}, "ContaAPagar"),
                           estrangeira("PagamentoDeConta", "R_233", {"Cd_PessoaUsuaria", "Cd_Pagamento"}, "Pagamento"),
                           estrangeira("PagamentoDeDespesa", "R_236", {"Cd_PessoaUsuaria", "No_Despesa"}, "Despesa"),
                           estrangeira("PagamentoDeDespesa", "R_235", {"Cd_PessoaUsuaria", "Cd_Pagamento"}, "Pagamento"),
                           estrangeira("PagamentoPorCaixa", "R_241", {"Cd_PessoaUsuaria", "Cd_Pagamento"}, "Pagamento"),
                           estrangeira("PagamentoPorLanCcBancaria", "R_238", {"No_LanCcBancaria"}, "LanCcBancaria"),
                           estrangeira("PagamentoPorLanCcBancaria", "R_237", {"Cd_PessoaUsuaria", "Cd_Pagamento"},
                                       "Pagamento"),
                           estrangeira("PagamentoPorLanCcPessoa", "R_240", {"Cd_PessoaUsuaria", "Cd_Pagamento"},
                                       "Pagamento"),
                           estrangeira("PagamentoPorLanCcPessoa", "R_239",
                                       {"Cd_Pessoa", "Dt_Lancamento", "No_LancamentoCcPessoa"}, "LanCCPessoa"),
                       });
    });
}

// The cash supplies: a receipt's flag and the shift's total, NULL in the
// rows already there.
void BPAtualizarBancoDeDados::AtualizarVersao131()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao131").rodar([](QuadroDoPasso& p) {
        // No UPDATE follows, so older receipts keep NULL rather than 0 in Ic_Suprimento. A
        // condition such as Ic_Suprimento = 0 does not match them; a query that wants the receipts
        // without the flag must include NULL.
        emSequencia(p, {coluna("Recebimento", "Ic_Suprimento", Bit), coluna("Caixa", "Vl_Suprimento", Money)});
    });
}

// The customer's collection portfolio becomes a nullable int, its values
// kept; a value that is not a number fails the step.
void BPAtualizarBancoDeDados::AtualizarVersao133()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao133").rodar([](QuadroDoPasso& p) {
        // Type and nullability are two separate changes to the same column. The second states that
        // NULL is accepted, so the result does not depend on what the column allowed before or on
        // what the type change left.
        emSequencia(p, {[](QuadroDoPasso& q) { q.alterador().alterarTipo(QStringLiteral("Cliente"),
                                                                          QStringLiteral("Cd_CarCob"), Long); },
                        [](QuadroDoPasso& q) { q.alterador().alterarNulidade(QStringLiteral("Cliente"),
                                                                              QStringLiteral("Cd_CarCob"), Anulavel); }});
    });
}

// The tie of a payable to the purchase invoice it came from.
void BPAtualizarBancoDeDados::AtualizarVersao142()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao142").rodar([](QuadroDoPasso& p) {
        // The table must exist before its two foreign keys are added. R_247 refers to the
        // ContaAPagar created in version 125, with its key of company and number. The table starts
        // empty, so payables already stored have no tie to an invoice until a row is written for
        // them.
        emSequencia(p, {
                           criarTabela(contaAPagarDeNotaEntrada()),
                           estrangeira("ContaAPagarDeNotaEntrada", "R_248",
                                       {"Cd_PessoaUsuaria", "Cd_Fornecedor", "Cd_TipoNF", "No_Nota"}, "NotaEntrada"),
                           estrangeira("ContaAPagarDeNotaEntrada", "R_247", {"Cd_PessoaUsuaria", "No_ContasAPagar"},
                                       "ContaAPagar"),
                       });
    });
}

// The customers' commitments and their items, numbered.
void BPAtualizarBancoDeDados::AtualizarVersao147()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao147").rodar([](QuadroDoPasso& p) {
        // Empenho is created first and R_249 added last, once both tables exist. The foreign key
        // lists its columns in the order of the key of Empenho, company, customer and number,
        // although the item's own key is ordered differently.
        emSequencia(p, {
                           criarTabela(empenhoNumerado()),
                           criarTabela(itemEmpenhoNumerado()),
                           estrangeira("Empenho", "R_252", {"Cd_PessoaUsuaria", "Cd_Cliente"}, "Cliente"),
                           estrangeira("Empenho", "R_250", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                           estrangeira("ItemEmpenho", "R_249", {"Cd_PessoaUsuaria", "Cd_Cliente", "No_Empenho"}, "Empenho"),
                       });
    });
}

// The commitments made again under a text identifier, without their rows;
// change at a sale allowed for the cash receipt types only.
void BPAtualizarBancoDeDados::AtualizarVersao148()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao148").rodar([](QuadroDoPasso& p) {
        // ItemEmpenho is dropped before Empenho because its R_249 refers to it, and a table still
        // referenced by a foreign key cannot be dropped. Dropping the tables also frees the names
        // R_249, R_250 and R_252 for use again. The new flag is added before the two updates that
        // fill it; their conditions exclude each other, so a row with No_TipoPagamento 3 gets 1
        // and one with 2 gets 0. A NULL there would match neither and leave the flag NULL.
        emSequencia(
            p, {
                   comando(QStringLiteral("DROP TABLE ItemEmpenho\r")),
                   comando(QStringLiteral("DROP TABLE Empenho\r")),
                   criarTabela(empenho()),
                   criarTabela(itemEmpenho()),
                   estrangeira("Empenho", "R_252", {"Cd_PessoaUsuaria", "Cd_Cliente"}, "Cliente"),
                   estrangeira("Empenho", "R_250", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                   estrangeira("ItemEmpenho", "R_253", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto"),
                   estrangeira("ItemEmpenho", "R_249", {"Cd_PessoaUsuaria", "Cd_Cliente", "Id_Empenho"}, "Empenho"),
                   coluna("TipoRecebimento", "Fl_PermitirTrocoNaVenda", Bit),
                   comando(QStringLiteral("UPDATE TipoRecebimento SET Fl_PermitirTrocoNaVenda = 0 WHERE No_TipoPagamento <> 3\r")),
                   comando(QStringLiteral("UPDATE TipoRecebimento SET Fl_PermitirTrocoNaVenda = 1 WHERE No_TipoPagamento = 3\r")),
               });
    });
}

// The four payable types first, so that a database holding one fails before
// anything is dropped; then the general cash book, which a payment through
// the cash now names.
void BPAtualizarBancoDeDados::AtualizarVersao149()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao149").rodar([](QuadroDoPasso& p) {
        // The code is the key of TipoContaAPagar, so an insert of code 1 is refused where that
        // code is already present. Dropping PagamentoPorCaixa loses the ties of earlier payments
        // to the cash, while their rows in Pagamento remain. LanCaixaGeral has to exist before
        // R_255 can refer to it, and R_241 can be reused because the drop removed the former
        // constraint of that name.
        emSequencia(p, {
                           tipoDeConta(1, "DM-DUPLICATA MERCANTIL"),
                           tipoDeConta(2, "NP-NOTA PROMISSORIA"),
                           tipoDeConta(3, "CH-CHEQUE"),
                           tipoDeConta(4, "OUTROS"),
                           comando(QStringLiteral("DROP TABLE PagamentoPorCaixa\r")),
                           criarTabela(lanCaixaGeral()),
                           criarTabela(pagamentoPorCaixa()),
                           estrangeira("LanCaixaGeral", "R_254", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                           estrangeira("PagamentoPorCaixa", "R_255",
                                       {"Cd_PessoaUsuaria", "Dt_Lancamento", "No_LancamentoCaixaGeral"}, "LanCaixaGeral"),
                           estrangeira("PagamentoPorCaixa", "R_241", {"Cd_PessoaUsuaria", "Cd_Pagamento"}, "Pagamento"),
                       });
    });
}
