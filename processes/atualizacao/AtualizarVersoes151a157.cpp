/*
 * Rebuilds the bank entries and their ties in step 151, and completes the keys, indexes and
 * foreign keys of the invoice items in step 157. Step 151 uses the table descriptions in the
 * unnamed namespace and replaces tables that step 125 created, so it must come after it. Step 157
 * works in two parts on one QuadroDoPasso: tolerante goes through constraints that may already be
 * there, then rodar adds two columns. Neither step copies rows.
 */
#include "BPAtualizarBancoDeDados.h"
#include "OperacoesDeEsquema.h"

#include "Tabela.h"

using namespace tipos;

namespace {

// Numbered per user company, the entry type optional, the document number new.
Tabela lanCcBancaria()
{
    // Step 125 has a function of this name in its own source; the unnamed namespaces keep the two
    // apart when the program is linked. With the company in the key, entry 7 can now exist for
    // company 1 and for company 2, so each tie to an entry needs both columns. Id_Lancamento may
    // be NULL and has no unique index, so it cannot serve to identify an entry.
    Tabela t(QStringLiteral("LanCcBancaria"));
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna("No_LanCcBancaria", Long, NaoNulo)
        .coluna("Cd_Banco", Integer, NaoNulo)
        .coluna("Cd_Agencia", Integer, NaoNulo)
        .coluna("Cd_Conta", Long, NaoNulo)
        .coluna("Cd_TipoLanCCBancaria", Byte)
        .coluna("Ic_Conciliado", Bit, NaoNulo)
        .coluna("Dt_LanRealizado", DateTime)
        .coluna("Dt_LanPrevisto", DateTime, NaoNulo)
        .coluna("Vl_Saldo", Money, NaoNulo)
        .coluna("Vl_Lancamento", Money, NaoNulo)
        .coluna("Id_Lancamento", VarChar(10))
        .chave({"Cd_PessoaUsuaria", "No_LanCcBancaria"})
        .indice("XIF165LanCcBancaria", {"Cd_PessoaUsuaria", "Cd_Banco", "Cd_Agencia", "Cd_Conta"})
        .indice("XIF166LanCcBancaria", {"Cd_TipoLanCCBancaria"})
        .indice("XIF189LanCcBancaria", {"Cd_PessoaUsuaria"});
    return t;
}

// A payment or a receipt tied to the bank entry that carries it.
Tabela ligacaoComLancamento(const char* nome, const char* documento, const char* indiceDoDocumento,
                            const char* indiceDoLancamento)
{
    // The document column's name goes into the column list, the key and the first index. With
    // No_Recebimento, the key becomes Cd_PessoaUsuaria, No_Recebimento, No_LanCcBancaria, so one
    // receipt can be tied to several entries and one entry to several receipts. Index names are
    // passed whole because their numbers cannot be derived from the table's name.
    Tabela t{QString::fromLatin1(nome)};
    t.coluna("Cd_PessoaUsuaria", Long, NaoNulo)
        .coluna(QLatin1String(documento), Long, NaoNulo)
        .coluna("No_LanCcBancaria", Long, NaoNulo)
        .chave({"Cd_PessoaUsuaria", QLatin1String(documento), "No_LanCcBancaria"})
        .indice(QLatin1String(indiceDoDocumento), {"Cd_PessoaUsuaria", QLatin1String(documento)})
        .indice(QLatin1String(indiceDoLancamento), {"No_LanCcBancaria", "Cd_PessoaUsuaria"});
    return t;
}

}  // namespace

// The bank entries made again, numbered per user company, with the payments'
// and receipts' ties to them; the entries stored before are dropped.
void BPAtualizarBancoDeDados::AtualizarVersao151()
{
    QuadroDoPasso(*m_sistema, "AtualizarVersao151").rodar([](QuadroDoPasso& p) {
        // The payments' tie is dropped first because its foreign key R_238 refers to
        // LanCcBancaria, which could not be dropped while referenced. The new entries table comes
        // before both ties, whose R_238 and R_245 now use company and number to match its new key.
        // Rows in Pagamento and Recebimento are not touched, but payments lose their former links
        // to bank entries. RecebimentoPorLanCcBancaria is created with no drop before it.
        emSequencia(
            p, {
                   comando(QStringLiteral("DROP TABLE PagamentoPorLanCcBancaria\r")),
                   comando(QStringLiteral("DROP TABLE LanCcBancaria\r")),
                   criarTabela(lanCcBancaria()),
                   estrangeira("LanCcBancaria", "R_256", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
                   estrangeira("LanCcBancaria", "R_231", {"Cd_TipoLanCCBancaria"}, "TipoLanCCBancaria"),
                   estrangeira("LanCcBancaria", "R_230", {"Cd_PessoaUsuaria", "Cd_Banco", "Cd_Agencia", "Cd_Conta"},
                               "ConBan"),
                   criarTabela(ligacaoComLancamento("PagamentoPorLanCcBancaria", "Cd_Pagamento",
                                                    "XIF172PagamentoPorLanCcBancaria", "XIF173PagamentoPorLanCcBancaria")),
                   criarTabela(ligacaoComLancamento("RecebimentoPorLanCcBancaria", "No_Recebimento",
                                                    "XIF178RecebimentoPorLanCcBancaria",
                                                    "XIF179RecebimentoPorLanCcBancaria")),
                   estrangeira("PagamentoPorLanCcBancaria", "R_238", {"Cd_PessoaUsuaria", "No_LanCcBancaria"},
                               "LanCcBancaria"),
                   estrangeira("PagamentoPorLanCcBancaria", "R_237", {"Cd_PessoaUsuaria", "Cd_Pagamento"}, "Pagamento"),
                   estrangeira("RecebimentoPorLanCcBancaria", "R_245", {"Cd_PessoaUsuaria", "No_LanCcBancaria"},
                               "LanCcBancaria"),
                   estrangeira("RecebimentoPorLanCcBancaria", "R_244", {"Cd_PessoaUsuaria", "No_Recebimento"},
                               "Recebimento"),
               });
    });
}

// The invoice items' keys, indexes and foreign keys, each passed over where
// it exists or the rows refuse it; then the coupon's total discount.
void BPAtualizarBancoDeDados::AtualizarVersao157()
{
    // Named, unlike the temporary in step 151, because the same object serves both tolerante and
    // the later rodar.
    QuadroDoPasso p(*m_sistema, "AtualizarVersao157");
    // Because a refusal is passed over, the step can end without some of these constraints, and
    // later code cannot take their presence for granted. The last foreign key is the one given
    // SemVerificar: it is requested without checking the rows already stored, so items whose
    // invoice is missing need not prevent it. It also names the referenced columns, as
    // NotEnt_IteNotEnt does to refer to NotaEntrada by No_Entrada alone.
    tolerante(
        p, {
               chave("ItemNotaEntrada", {"Cd_PessoaUsuaria", "No_Entrada", "No_Item"}),
               estrangeira("ItemNotaEntrada", "R_207", {"Cd_Cfop"}, "CFOP"),
               estrangeira("ItemNotaEntrada", "R_194", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria"),
               estrangeira("ItemNotaEntrada", "Pro_IteNotEnt", {"Cd_PessoaUsuaria", "Cd_ProdutoItem"}, "Produto"),
               estrangeira("ItemNotaEntrada", "Car_IteNotEnt", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"}, "Cardex"),
               estrangeira("ItemNotaEntrada", "NotEnt_IteNotEnt", {"No_Entrada"}, "NotaEntrada", {"No_Entrada"}),
               indice("ItemNotaSaida", "XIF70ItemNotaSaida", {"No_Nota", "Cd_PessoaUsuaria", "Cd_TipoNF"}),
               indice("ItemNotaSaida", "XIF71ItemNotaSaida", {"Cd_Produto", "Cd_PessoaUsuaria"}),
               indice("ItemNotaSaida", "XIF72ItemNotaSaida", {"Cd_SisTubulacao", "Cd_PessoaUsuaria"}),
               indice("ItemNotaSaida", "XIF74ItemNotaSaida", {"Cd_LancamentoCardex", "Cd_PessoaUsuaria"}),
               indice("ItemNotaSaida", "XIF75ItemNotaSaida", {"Cd_Abastecimento", "Cd_PessoaUsuaria"}),
               indice("ItemNotaSaida", "Item_01", {"No_Nota"}),
               indice("ItemNotaSaida", "Item_02", {"Cd_Produto"}),
               chave("ItemNotaSaida", {"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota", "No_Item"}),
               estrangeira("ItemNotaSaida", "Aba_IteNotSai", {"Cd_PessoaUsuaria", "Cd_Abastecimento"}, "Abastecimento"),
               estrangeira("ItemNotaSaida", "Car_IteNotFis", {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"}, "Cardex"),
               estrangeira("ItemNotaSaida", "SisTub_ItemNotSai", {"Cd_PessoaUsuaria", "Cd_SisTubulacao"}, "SisTubulacao"),
               estrangeira("ItemNotaSaida", "Pro_IteNotSai", {"Cd_PessoaUsuaria", "Cd_Produto"}, "Produto"),
               estrangeira("ItemNotaSaida", "FK_ItemNotaSaida_NotaSaida", {"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota"},
                           "NotaSaida", {"Cd_PessoaUsuaria", "Cd_TipoNF", "No_Nota"},
                           AlteradorDeEsquema::Verificacao::SemVerificar),
           });
    // The columns are added through emSequencia, outside the tolerant list above, since they are
    // new data fields and not constraints that may be present already. No update follows, so
    // existing companies and coupons hold NULL in them, and a sum over Vl_DescontoCF has to allow
    // for that.
    p.rodar([](QuadroDoPasso& q) {
        emSequencia(q, {coluna("EmpresaUsuaria", "Ic_PermitirDescontoCF", Bit), coluna("CupomFiscal", "Vl_DescontoCF", Money)});
    });
}
