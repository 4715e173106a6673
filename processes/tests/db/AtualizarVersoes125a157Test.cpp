/*
 * Takes a test database through upgrade steps between versions 124 and 157 and compares the tables
 * and rows left behind with literals. Each test asks naVersao for its start version and skips
 * without it; where old rows matter they are written before atualizarAte, since the step has to
 * meet them. Shapes go through resumo, which flattens a table into one text line, and
 * conferirFormas compares that line with the expected one. The line holds no column types, so
 * those are checked apart with conferirTipos. Where a step is run a second time, that comes after
 * the checks of the first run, because it works on the same database.
 */
#include "ErroLancado.h"
#include "PassoDeAtualizacao.h"

#include <algorithm>

namespace {

using AtualizarVersoes125a157 = PassoDeAtualizacao;
using namespace tipos;

// A table's shape in one line, lower case, each list in the engine's order
// except indexes and foreign keys, sorted: the columns ("*" marks NOT
// NULL), the key, the indexes with their columns and the foreign keys with
// their parents.
QString resumo(const std::optional<FormaDaTabela>& t)
{
    // A table that is not there gets a text of its own, so a comparison fails with a readable
    // value and the empty optional is never dereferenced below.
    if (!t)
        return QStringLiteral("(ausente)");
    // The order is kept as read, so a step that makes the right columns in another order fails the
    // comparison. A NOT NULL Cd_Pagamento followed by a nullable Vl_Saldo ends up as
    // "cd_pagamento*,vl_saldo".
    QStringList colunas;
    for (const auto& c : t->colunas) colunas << c.nome + (c.naoNulo ? QStringLiteral("*") : QString());
    QStringList indices;
    // SQLite and PostgreSQL make an index of their own behind a primary key, named
    // sqlite_autoindex... on one and ..._pkey on the other. Both are left out, as the key is
    // printed from chave already and one literal has to match on either engine.
    for (const auto& i : t->indices)
        if (!i.nome.startsWith(QLatin1String("sqlite_autoindex")) && !i.nome.endsWith(QLatin1String("_pkey")))
            indices << i.nome + QLatin1Char('(') + i.colunas.join(QLatin1Char(',')) + QLatin1Char(')');
    QStringList estrangeiras;
    // Gives the referencing columns and the parent, as in
    // "cd_pessoausuaria,cd_banco,cd_agencia,cd_conta>conban". The parent's own columns are not
    // part of the text.
    for (const auto& e : t->estrangeiras)
        estrangeiras << e.colunas.join(QLatin1Char(',')) + QStringLiteral(">") + e.tabelaPai;
    // Sorting takes the order of creation out of the comparison. It is plain text order, done
    // before the lowering of case, and literals must follow it: the comma comes before ">", so
    // "cd_pessoausuaria,cd_cliente>cliente" stands ahead of "cd_pessoausuaria>empresausuaria".
    indices.sort();
    estrangeiras.sort();
    // An empty list still keeps its place between the bars. TipoContaAPagar, with no indexes or
    // foreign keys, therefore ends in "|  | ", with two spaces in the middle and one at the end,
    // and its literal must have them too. Lowering the whole line makes the letter case of stored
    // names irrelevant.
    return QStringLiteral("%1 | chave %2 | %3 | %4")
        .arg(colunas.join(QLatin1Char(',')), t->chave.join(QLatin1Char(',')), indices.join(QLatin1Char(' ')),
             estrangeiras.join(QLatin1Char(' ')))
        .toLower();
}

// One table to look up and the line resumo must give for it. The name may be in mixed case, but
// the expected line has to be lower case, because resumo's result is.
struct Forma {
    const char* tabela;
    const char* esperada;
};


// Adds the checks that take several tables at once. Both use EXPECT and print the table's name, so
// one wrong table does not hide the result of the next.
class Passos125a157 : public AtualizarVersoes125a157 {
protected:
    // A missing table needs no test of its own here: resumo turns it into "(ausente)", which
    // differs from any real shape and fails under that table's name.
    void conferirFormas(std::initializer_list<Forma> formas)
    {
        for (const Forma& f : formas)
            EXPECT_EQ(resumo(tabela(QLatin1String(f.tabela))), QLatin1String(f.esperada)) << f.tabela;
    }
    // The count comes back as text, hence the comparison with a list holding the single string
    // "0". The name goes into the SQL as it is, so it must be a plain table name.
    void vazias(std::initializer_list<const char*> tabelas)
    {
        for (const char* t : tabelas)
            EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), QStringList{"0"}) << t;
    }
};

// The payables and payments made empty, whatever the former payables held:
// every table with its columns, key, indexes and foreign keys, the types
// the system reads by width.
TEST_F(Passos125a157, PagarEPagamentosDoPasso125)
{
    // GTEST_SKIP returns from the test body, so nothing below runs against a database that is not
    // at 124.
    if (!naVersao(124))
        GTEST_SKIP() << "banco de teste indisponivel";
    // A row in the former table, so that the zero count further down proves something. It gives
    // neither supplier nor payable type, both NOT NULL in the new shape, so it could not be
    // carried over as it stands.
    executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Vl_Debito) VALUES (1, 7, 10)"));
    atualizarAte(125);
    EXPECT_EQ(versao(), 125);
    // In this version a bank entry is keyed by No_LanCcBancaria alone and the payments' tie refers
    // to it by that one column. Step 151 puts the company into both, so these two lines hold for
    // 125 but not for later versions.
    conferirFormas({
        {"ContaAPagar",
         "cd_pessoausuaria*,no_contasapagar*,no_situacao,id_documentofornecedor,cd_fpag,no_codigobarras,"
         "qt_diasprotesto,cd_bancocontaapagar,dt_vencimento,vl_moradiaria,vl_debito,vl_acrescimo,vl_moramulta,"
         "vl_descontos,vl_pagamentos,vl_saldodebito,no_seqdespesa,cd_fornecedor*,cd_tipocontaapagar* "
         "| chave cd_pessoausuaria,no_contasapagar | contasapagar_02(no_seqdespesa) "
         "xif122contaapagar(cd_pessoausuaria) xif123contaapagar(cd_bancocontaapagar) "
         "xif128contaapagar(cd_fornecedor,cd_pessoausuaria) xif180contaapagar(cd_tipocontaapagar) "
         "| cd_bancocontaapagar>banco cd_pessoausuaria,cd_fornecedor>fornecedor cd_pessoausuaria>empresausuaria "
         "cd_tipocontaapagar>tipocontaapagar"},
        {"ContaAPagarDeDespesa",
         "cd_pessoausuaria*,no_contasapagar*,no_despesa* | chave cd_pessoausuaria,no_contasapagar,no_despesa "
         "| xif177contaapagardedespesa(cd_pessoausuaria,no_contasapagar) "
         "xif178contaapagardedespesa(cd_pessoausuaria,no_despesa) "
         "| cd_pessoausuaria,no_contasapagar>contaapagar cd_pessoausuaria,no_despesa>despesa"},
        {"LanCcBancaria",
         "cd_pessoausuaria*,cd_banco*,cd_agencia*,cd_conta*,no_lanccbancaria*,cd_tipolanccbancaria*,ic_conciliado*,"
         "dt_lanrealizado,dt_lanprevisto*,vl_saldo*,vl_lancamento* | chave no_lanccbancaria "
         "| xif165lanccbancaria(cd_pessoausuaria,cd_banco,cd_agencia,cd_conta) "
         "xif166lanccbancaria(cd_tipolanccbancaria) "
         "| cd_pessoausuaria,cd_banco,cd_agencia,cd_conta>conban cd_tipolanccbancaria>tipolanccbancaria"},
        {"Pagamento",
         "cd_pessoausuaria*,cd_pagamento*,vl_principal*,vl_moraoumulta*,vl_pagamento*,dt_pagamento*,"
         "no_pagamentopor*,no_pagamentode* | chave cd_pessoausuaria,cd_pagamento | xif167pagamento(cd_pessoausuaria) "
         "| cd_pessoausuaria>empresausuaria"},
        {"PagamentoDeConta",
         "cd_pagamento*,cd_pessoausuaria*,no_contasapagar* | chave cd_pessoausuaria,no_contasapagar,cd_pagamento "
         "| xif168pagamentodeconta(cd_pessoausuaria,cd_pagamento) xif169pagamentodeconta(cd_pessoausuaria,no_contasapagar) "
         "| cd_pessoausuaria,cd_pagamento>pagamento cd_pessoausuaria,no_contasapagar>contaapagar"},
        {"PagamentoDeDespesa",
         "cd_pessoausuaria*,cd_pagamento*,no_despesa* | chave cd_pessoausuaria,no_despesa,cd_pagamento "
         "| xif170pagamentodedespesa(cd_pessoausuaria,cd_pagamento) xif171pagamentodedespesa(cd_pessoausuaria,no_despesa) "
         "| cd_pessoausuaria,cd_pagamento>pagamento cd_pessoausuaria,no_despesa>despesa"},
        {"PagamentoPorCaixa",
         "cd_pessoausuaria*,cd_pagamento* | chave cd_pessoausuaria,cd_pagamento |  | cd_pessoausuaria,cd_pagamento>pagamento"},
        {"PagamentoPorLanCcBancaria",
         "cd_pessoausuaria*,cd_pagamento*,no_lanccbancaria* | chave cd_pessoausuaria,cd_pagamento,no_lanccbancaria "
         "| xif172pagamentoporlanccbancaria(cd_pessoausuaria,cd_pagamento) "
         "xif173pagamentoporlanccbancaria(no_lanccbancaria) "
         "| cd_pessoausuaria,cd_pagamento>pagamento no_lanccbancaria>lanccbancaria"},
        {"PagamentoPorLanCcPessoa",
         "cd_pessoa*,dt_lancamento*,no_lancamentoccpessoa*,cd_pessoausuaria*,cd_pagamento* "
         "| chave cd_pessoa,dt_lancamento,no_lancamentoccpessoa,cd_pessoausuaria,cd_pagamento "
         "| xif174pagamentoporlanccpessoa(cd_pessoa,dt_lancamento,no_lancamentoccpessoa) "
         "xif175pagamentoporlanccpessoa(cd_pessoausuaria,cd_pagamento) "
         "| cd_pessoa,dt_lancamento,no_lancamentoccpessoa>lanccpessoa cd_pessoausuaria,cd_pagamento>pagamento"},
        {"TipoContaAPagar", "cd_tipocontaapagar*,ds_contaapagar | chave cd_tipocontaapagar |  | "},
    });
    // The shapes above show names and NOT NULL marks only; a column made with another width or
    // type would pass them and is caught here.
    conferirTipos({
        {"ContaAPagar", "No_CodigoBarras", VarChar(47)},
        {"ContaAPagar", "Cd_BancoContaAPagar", Integer},
        {"ContaAPagar", "No_Situacao", Byte},
        {"LanCcBancaria", "Cd_TipoLanCCBancaria", Byte},
        {"LanCcBancaria", "Ic_Conciliado", Bit},
        {"TipoContaAPagar", "Ds_ContaAPagar", VarChar(30)},
    });
    // ContaAPagar held payable 7 before the step. TipoContaAPagar being empty is also what the
    // next check rests on.
    vazias({"ContaAPagar", "TipoContaAPagar", "Pagamento", "LanCcBancaria"});
    // No type yet: a payable cannot be stored.
    EXPECT_EQ(teste::erroDe([&] {
                  // All four NOT NULL columns are given, so the refusal cannot come from a missing
                  // value. Type 1 has no row in TipoContaAPagar, and the foreign key to it turns
                  // the insert down.
                  executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                                          "Cd_TipoContaAPagar) VALUES (1, 1, 1, 1)"));
              }).numero(),
              ErroNumero::ViolacaoIntegridade);
    // Other tables' foreign keys name the payables now.
    segundaVezFalha({124});
    // The failed second run must not take the new tables away with it.
    EXPECT_TRUE(tabela(QStringLiteral("Pagamento")));
}

// A new table already there ends the step at its creation: the payables
// are not re-created and the version stays.
TEST_F(Passos125a157, TabelaNovaJaExistente)
{
    if (!naVersao(124))
        GTEST_SKIP() << "banco de teste indisponivel";
    // One column is enough: the step trips over the name, whatever the table looks like.
    executar(QStringLiteral("CREATE TABLE Pagamento (Cd_Pagamento int)"));
    // The error is caught so that the test can go on to look at what the step left behind. Its
    // number is not compared.
    teste::erroDe([&] { atualizarAte(125); });
    EXPECT_EQ(versao(), 124);
    // Cd_TipoContaAPagar is in the payables' shape at 125, so its absence shows that the former
    // table is still the one there.
    EXPECT_FALSE(tabela(QStringLiteral("ContaAPagar"))->temColuna(QStringLiteral("Cd_TipoContaAPagar")));
}

// Step 131's columns are NULL in the rows there; step 133 keeps every
// customer's portfolio, NULL included, as a nullable int.
TEST_F(Passos125a157, SuprimentoECarteiraDoCliente)
{
    if (!naVersao(130))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The two customers cover both cases of the portfolio, a value and NULL: 5 has to come through
    // as 5, and NULL must not turn into 0.
    semVerificar({
        "INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento) VALUES (1, 1)",
        "INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa) VALUES (1, 1)",
        "INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_CarCob) VALUES (1, 1, 5), (1, 2, NULL)",
    });
    // One call runs steps 131 to 133, so the checks below see the result of them together.
    atualizarAte(133);
    EXPECT_EQ(versao(), 133);
    // A false Bit reads as "False" in these lists, so "NULL" tells that the new column was added
    // without a default.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ic_Suprimento FROM Recebimento")), QStringList{"NULL"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Vl_Suprimento FROM Caixa")), QStringList{"NULL"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Cliente, Cd_CarCob FROM Cliente ORDER BY 1")),
              (QStringList{"1|5", "2|NULL"}));
    conferirTipos({{"Recebimento", "Ic_Suprimento", Bit}, {"Caixa", "Vl_Suprimento", Money}, {"Cliente", "Cd_CarCob", Long}});
    const auto cliente = tabela(QStringLiteral("Cliente"));
    // The type check does not cover nullability, and customer 2 needs the column to accept NULL.
    EXPECT_FALSE(cliente->coluna(QStringLiteral("Cd_CarCob"))->naoNulo);
    // No column under this second name may be left beside the real one once the step is done.
    EXPECT_FALSE(cliente->temColuna(QStringLiteral("tempCd_CarCob")));
    // The number is the version the test began at, so steps 131 to 133 lie ahead once more.
    segundaVezFalha({130});
}

// The payable's tie to its purchase invoice and the numbered commitments.
TEST_F(Passos125a157, NotaDaContaEEmpenhosNumerados)
{
    if (!naVersao(141))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(147);
    EXPECT_EQ(versao(), 147);
    // The commitment is still keyed by No_Empenho within company and customer, and its items name
    // no product. Step 148 changes both, so compare with the next test before touching either
    // literal.
    conferirFormas({
        {"ContaAPagarDeNotaEntrada",
         "cd_pessoausuaria*,no_contasapagar*,cd_fornecedor*,cd_tiponf*,no_nota* "
         "| chave cd_pessoausuaria,no_contasapagar,cd_fornecedor,cd_tiponf,no_nota "
         "| xif204contaapagardenotaentrada(cd_pessoausuaria,no_contasapagar) "
         "xif205contaapagardenotaentrada(cd_pessoausuaria,cd_fornecedor,cd_tiponf,no_nota) "
         "| cd_pessoausuaria,cd_fornecedor,cd_tiponf,no_nota>notaentrada cd_pessoausuaria,no_contasapagar>contaapagar"},
        {"Empenho",
         "no_empenho*,cd_pessoausuaria*,cd_cliente*,dt_emissao*,no_situacao*,vl_total*,ds_observacao "
         "| chave cd_pessoausuaria,cd_cliente,no_empenho | xif184empenho(cd_pessoausuaria) "
         "xif186empenho(cd_pessoausuaria,cd_cliente) | cd_pessoausuaria,cd_cliente>cliente cd_pessoausuaria>empresausuaria"},
        {"ItemEmpenho",
         "cd_pessoausuaria*,cd_cliente*,no_empenho*,no_item*,qt_unidade,vl_unitario "
         "| chave no_item,no_empenho,cd_pessoausuaria,cd_cliente "
         "| xif183itemempenho(no_empenho,cd_pessoausuaria,cd_cliente) "
         "| cd_pessoausuaria,cd_cliente,no_empenho>empenho"},
    });
    conferirTipos({{"ContaAPagarDeNotaEntrada", "Cd_TipoNF", Byte}, {"ItemEmpenho", "Qt_Unidade", Double}});
}

// The commitments made again empty under a text identifier; change allowed
// for the cash receipt types, a type without a payment type left NULL.
TEST_F(Passos125a157, EmpenhosPorIdentificadorETrocoNaVenda)
{
    if (!naVersao(147))
        GTEST_SKIP() << "banco de teste indisponivel";
    // The old commitment is there to be lost. The receipt types bring payment types 3, 1, NULL and
    // 0, one for each outcome checked below.
    semVerificar({
        "INSERT INTO Empenho (No_Empenho, Cd_PessoaUsuaria, Cd_Cliente, Dt_Emissao, No_Situacao, Vl_Total) "
        "VALUES (1, 1, 1, '2005-01-01 00:00:00', 1, 10)",
        "INSERT INTO TipoRecebimento (Cd_TipoRecebimento, No_TipoPagamento) VALUES (1, 3), (2, 1), (3, NULL), (4, 0)",
    });
    atualizarAte(148);
    EXPECT_EQ(versao(), 148);
    // Id_Empenho takes the place of No_Empenho in both keys. The items gain a NOT NULL Cd_Produto
    // with an index and a foreign key to Produto.
    conferirFormas({
        {"Empenho",
         "id_empenho*,no_situacao,ds_observacao,vl_total,dt_emissao,cd_pessoausuaria*,cd_cliente* "
         "| chave cd_pessoausuaria,cd_cliente,id_empenho | xif184empenho(cd_pessoausuaria) "
         "xif186empenho(cd_pessoausuaria,cd_cliente) | cd_pessoausuaria,cd_cliente>cliente cd_pessoausuaria>empresausuaria"},
        {"ItemEmpenho",
         "vl_unitario,qt_unidade,no_item*,id_empenho*,cd_pessoausuaria*,cd_cliente*,cd_produto* "
         "| chave no_item,id_empenho,cd_pessoausuaria,cd_cliente "
         "| xif183itemempenho(id_empenho,cd_pessoausuaria,cd_cliente) xif186itemempenho(cd_pessoausuaria,cd_produto) "
         "| cd_pessoausuaria,cd_cliente,id_empenho>empenho cd_pessoausuaria,cd_produto>produto"},
    });
    conferirTipos({{"Empenho", "Id_Empenho", VarChar(18)}, {"TipoRecebimento", "Fl_PermitirTrocoNaVenda", Bit}});
    vazias({"Empenho", "ItemEmpenho"});
    // Of the payment types tried, only 3 allows change: receipt type 1 has it and reads True,
    // while 2 and 4, with payment types 1 and 0, read False. Receipt type 3 has no payment type
    // and stays NULL, not False.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_TipoRecebimento, Fl_PermitirTrocoNaVenda FROM TipoRecebimento ORDER BY 1")),
              (QStringList{"1|True", "2|False", "3|NULL", "4|False"}));
    // Run again it makes the tables again and fails at the column that exists.
    segundaVezFalha({147});
}

// The four payable types beside the ones there, the cash book and the
// payments through it made empty; a second run fails at the first type,
// before anything is dropped.
TEST_F(Passos125a157, TiposDeContaECaixaGeral)
{
    if (!naVersao(148))
        GTEST_SKIP() << "banco de teste indisponivel";
    // Code 9 lies outside the codes 1 to 4 the step adds, so it can stay beside them without a
    // clash. The payment row gives the emptying of PagamentoPorCaixa something to remove.
    semVerificar({
        "INSERT INTO TipoContaAPagar (Cd_TipoContaAPagar, Ds_ContaAPagar) VALUES (9, 'NOVE')",
        "INSERT INTO PagamentoPorCaixa (Cd_PessoaUsuaria, Cd_Pagamento) VALUES (1, 1)",
    });
    atualizarAte(149);
    EXPECT_EQ(versao(), 149);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_TipoContaAPagar, Ds_ContaAPagar FROM TipoContaAPagar ORDER BY 1")),
              (QStringList{"1|DM-DUPLICATA MERCANTIL", "2|NP-NOTA PROMISSORIA", "3|CH-CHEQUE", "4|OUTROS", "9|NOVE"}));
    // PagamentoPorCaixa had only company and payment at 125. It now also carries the date and
    // number of the cash book entry, both in its key, with a foreign key to LanCaixaGeral.
    conferirFormas({
        {"LanCaixaGeral",
         "cd_pessoausuaria*,no_lancamentocaixageral*,dt_lancamento*,ds_historico,vl_saldo,vl_lancamento "
         "| chave cd_pessoausuaria,dt_lancamento,no_lancamentocaixageral | xif187lancaixageral(cd_pessoausuaria) "
         "| cd_pessoausuaria>empresausuaria"},
        {"PagamentoPorCaixa",
         "cd_pessoausuaria*,cd_pagamento*,dt_lancamento*,no_lancamentocaixageral* "
         "| chave cd_pessoausuaria,cd_pagamento,dt_lancamento,no_lancamentocaixageral "
         "| xif176pagamentoporcaixa(cd_pessoausuaria,cd_pagamento) "
         "xif188pagamentoporcaixa(cd_pessoausuaria,dt_lancamento,no_lancamentocaixageral) "
         "| cd_pessoausuaria,cd_pagamento>pagamento cd_pessoausuaria,dt_lancamento,no_lancamentocaixageral>lancaixageral"},
    });
    conferirTipos({{"LanCaixaGeral", "Ds_Historico", VarChar(60)}});
    vazias({"PagamentoPorCaixa", "LanCaixaGeral"});
    // Code 1 is in TipoContaAPagar by now and the code is that table's key, so adding it again is
    // refused.
    segundaVezFalha({148});
    EXPECT_TRUE(tabela(QStringLiteral("LanCaixaGeral")));
}

}  // namespace

namespace {

// The bank entries made again numbered per user company, with the
// payments' and receipts' ties; a second run fails at the entries' drop,
// which the receipts' tie now names.
TEST_F(Passos125a157, LancamentosBancariosPorEmpresa)
{
    if (!naVersao(150))
        GTEST_SKIP() << "banco de teste indisponivel";
    // An entry under the old numbering, company 1 and number 5. It must be gone after the step,
    // and its number is used again below.
    semVerificar({"INSERT INTO LanCcBancaria (Cd_PessoaUsuaria, Cd_Banco, Cd_Agencia, Cd_Conta, No_LanCcBancaria, "
                  "Cd_TipoLanCCBancaria, Ic_Conciliado, Dt_LanPrevisto, Vl_Saldo, Vl_Lancamento) "
                  "VALUES (1, 1, 1, 1, 5, 1, 0, '2005-01-01 00:00:00', 0, 0)"});
    atualizarAte(151);
    EXPECT_EQ(versao(), 151);
    // The company now leads the entries' key, and both ties refer to an entry by company and
    // number together. Cd_TipoLanCcBancaria has lost its NOT NULL mark, and Id_Lancamento is new
    // at the end.
    conferirFormas({
        {"LanCcBancaria",
         "cd_pessoausuaria*,no_lanccbancaria*,cd_banco*,cd_agencia*,cd_conta*,cd_tipolanccbancaria,ic_conciliado*,"
         "dt_lanrealizado,dt_lanprevisto*,vl_saldo*,vl_lancamento*,id_lancamento | chave cd_pessoausuaria,no_lanccbancaria "
         "| xif165lanccbancaria(cd_pessoausuaria,cd_banco,cd_agencia,cd_conta) xif166lanccbancaria(cd_tipolanccbancaria) "
         "xif189lanccbancaria(cd_pessoausuaria) "
         "| cd_pessoausuaria,cd_banco,cd_agencia,cd_conta>conban cd_pessoausuaria>empresausuaria "
         "cd_tipolanccbancaria>tipolanccbancaria"},
        {"PagamentoPorLanCcBancaria",
         "cd_pessoausuaria*,cd_pagamento*,no_lanccbancaria* | chave cd_pessoausuaria,cd_pagamento,no_lanccbancaria "
         "| xif172pagamentoporlanccbancaria(cd_pessoausuaria,cd_pagamento) "
         "xif173pagamentoporlanccbancaria(no_lanccbancaria,cd_pessoausuaria) "
         "| cd_pessoausuaria,cd_pagamento>pagamento cd_pessoausuaria,no_lanccbancaria>lanccbancaria"},
        {"RecebimentoPorLanCcBancaria",
         "cd_pessoausuaria*,no_recebimento*,no_lanccbancaria* | chave cd_pessoausuaria,no_recebimento,no_lanccbancaria "
         "| xif178recebimentoporlanccbancaria(cd_pessoausuaria,no_recebimento) "
         "xif179recebimentoporlanccbancaria(no_lanccbancaria,cd_pessoausuaria) "
         "| cd_pessoausuaria,no_lanccbancaria>lanccbancaria cd_pessoausuaria,no_recebimento>recebimento"},
    });
    conferirTipos({{"LanCcBancaria", "Id_Lancamento", VarChar(10)}});
    vazias({"LanCcBancaria", "PagamentoPorLanCcBancaria", "RecebimentoPorLanCcBancaria"});
    // Companies 1 and 2 both store number 5, which the former key on the number alone would
    // refuse. Neither row gives an entry type, now nullable, and the first identifier is ten
    // characters long, the full width of VarChar(10).
    semVerificar({"INSERT INTO LanCcBancaria (Cd_PessoaUsuaria, Cd_Banco, Cd_Agencia, Cd_Conta, No_LanCcBancaria, "
                  "Ic_Conciliado, Dt_LanPrevisto, Vl_Saldo, Vl_Lancamento, Id_Lancamento) "
                  "VALUES (1, 1, 1, 1, 5, 0, '2005-01-01 00:00:00', 0, 0, '0123456789'), "
                  "(2, 1, 1, 1, 5, 0, '2005-01-01 00:00:00', 0, 0, NULL)"});
    // All ten characters must come back uncut, and an identifier not given stays NULL.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_PessoaUsuaria, Id_Lancamento FROM LanCcBancaria ORDER BY 1")),
              (QStringList{"1|0123456789", "2|NULL"}));
    segundaVezFalha({150});
}

// The invoice items' keys and indexes as far as each goes: the ones there
// and the ones whose columns the table lacks passed over, the product's
// key refused by an orphan item, the invoice's key unchecked; the coupon's
// discount columns NULL in the rows there. A second run passes over the
// first nineteen and fails at the company's column.
TEST_F(Passos125a157, ChavesDosItensDasNotasEDescontoNoCupom)
{
    if (!naVersao(156))
        GTEST_SKIP() << "banco de teste indisponivel";
    // Product 99 is the orphan: with this item stored, a foreign key from the items to Produto
    // cannot hold. The coupon is there so that its new discount column has a row to be read from.
    semVerificar({
        "INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, No_Nota, Cd_TipoNF, No_Item, Cd_Produto) VALUES (1, 9, 1, 1, 99)",
        "INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
        "VALUES (1, 1, 1, '2005-01-01 00:00:00')",
    });
    atualizarAte(157);
    EXPECT_EQ(versao(), 157);
    // The columns are left out of the comparison, which starts at the key. The product's index
    // xif71itemnotasaida is expected, but no foreign key to Produto is in the list: the index went
    // in and the key did not. A failure prints the whole line, columns included.
    EXPECT_TRUE(resumo(tabela(QStringLiteral("ItemNotaSaida")))
                    .endsWith(QLatin1String("| chave cd_pessoausuaria,no_nota,cd_tiponf,no_item "
                                            "| item_01(no_nota) item_02(cd_produto) "
                                            "xif70itemnotasaida(no_nota,cd_pessoausuaria,cd_tiponf) "
                                            "xif71itemnotasaida(cd_produto,cd_pessoausuaria) "
                                            "xif74itemnotasaida(cd_lancamentocardex,cd_pessoausuaria) "
                                            "| cd_pessoausuaria,cd_lancamentocardex>cardex "
                                            "cd_pessoausuaria,cd_tiponf,no_nota>notasaida")))
        << resumo(tabela(QStringLiteral("ItemNotaSaida"))).toStdString();
    // Only the foreign keys are compared. The bar at the front ties the text to the start of that
    // list, so an extra key sorted ahead of cd_cfop would fail it too.
    EXPECT_TRUE(resumo(tabela(QStringLiteral("ItemNotaEntrada")))
                    .endsWith(QLatin1String("| cd_cfop>cfop cd_pessoausuaria,cd_lancamentocardex>cardex "
                                            "cd_pessoausuaria,cd_produtoitem>produto "
                                            "cd_pessoausuaria>empresausuaria no_entrada>notaentrada")))
        << resumo(tabela(QStringLiteral("ItemNotaEntrada"))).toStdString();
    conferirTipos({{"EmpresaUsuaria", "Ic_PermitirDescontoCF", Bit}, {"CupomFiscal", "Vl_DescontoCF", Money}});
    // The list has one element, so this also expects a single company row in the test database.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Ic_PermitirDescontoCF FROM EmpresaUsuaria")), QStringList{"NULL"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT Vl_DescontoCF FROM CupomFiscal")), QStringList{"NULL"});
    segundaVezFalha({156});
    // The discount permission belongs to EmpresaUsuaria; the invoice items must not have gained it
    // after both runs.
    EXPECT_FALSE(tabela(QStringLiteral("ItemNotaSaida"))->temColuna(QStringLiteral("Ic_PermitirDescontoCF")));
}

}  // namespace
