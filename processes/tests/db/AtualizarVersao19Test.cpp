/*
 * Takes a station from version 18 to 19 and checks what that upgrade does to the tax codes of
 * products, coupon items and invoice items. The fixture brings the database to 18 and its helpers
 * only queue INSERT statements as text; gravar sends the whole queue. A test that needs rows
 * queues them, calls gravar, upgrades, then reads the tables back under their new column names.
 * That order is fixed, because the inserts name Cd_ columns that are expected to be gone at 19.
 */
#include "PassoDeAtualizacao.h"

namespace {

class AtualizarVersao19 : public PassoDeAtualizacao {
protected:
    void SetUp() override
    {
        PassoDeAtualizacao::SetUp();
        // A skip raised in SetUp keeps the test body from running, so the tests below need no
        // check of their own that version 18 was reached.
        if (!naVersao(18))
            GTEST_SKIP() << "banco de teste indisponivel";
    }

    // The text arguments go into the SQL as they are, so a code must bring its own quotes ("'0'")
    // while NULL and a rate go bare. The ICMS code comes before the tax situation here;
    // itemDoCupom takes the two the other way round.
    void produto(int codigo, int tipo, const char* icms, const char* tribIcms = "NULL", const char* sit = "NULL")
    {
        m_produtos << QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, "
                                     "Cd_GrupoProduto, Fl_VendBomba, Cd_ContaMargemContribuicao, Tx_Icms, "
                                     "Cd_TribIcms, Cd_SitTributaria) VALUES (1, %1, 'P%1', %2, 1, 0, 1, %3, %4, %5)")
                          .arg(codigo)
                          .arg(tipo)
                          .arg(QLatin1String(icms), QLatin1String(tribIcms), QLatin1String(sit));
    }
    void itemDoCupom(int item, int produto, const char* emissao, const char* sit = "NULL", const char* trib = "NULL")
    {
        // The header goes in once per distinct emission text, just ahead of its first item.
        // Printer and coupon number are fixed, so the date alone tells coupons apart: the same day
        // at 00:00:00 and at 10:30:00 makes two headers.
        if (!m_cupons.contains(QLatin1String(emissao))) {
            m_cupons << QLatin1String(emissao);
            m_produtos << QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                         "Dt_Emissao) VALUES (1, 2, 1534, '%1')")
                              .arg(QLatin1String(emissao));
        }
        m_produtos << QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                     "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitVenda, Cd_SitTributaria, "
                                     "Cd_TribIcms) VALUES (1, 2, 1534, '%1', %2, %3, 1.5, 3.25, %4, %5)")
                          .arg(QLatin1String(emissao))
                          .arg(item)
                          .arg(produto)
                          .arg(QLatin1String(sit), QLatin1String(trib));
    }
    // The queue is not emptied here, so a second call in one test would send the same rows again.
    void gravar() { semVerificar(m_produtos); }

    // Holds the coupon headers and items as well as the products, in the order they were queued.
    QStringList m_produtos;
    QStringList m_cupons;
};

// The renamed codes, the rebuilt items with their keys, indexes and
// foreign keys, and the empty tables made without a copy.
TEST_F(AtualizarVersao19, CodigosPassamDeCdParaNo)
{
    atualizarAte(19);
    EXPECT_EQ(versao(), 19);
    const struct {
        const char* tabela;
        QStringList novas;
        QStringList antigas;
    } casos[] = {
        {"ItemCupomFiscal", {"No_SitTributaria", "No_TribIcms"}, {"Cd_SitTributaria", "Cd_TribIcms"}},
        {"ItemNotaSaida", {"No_SitTributaria", "No_TribIcms"}, {"Cd_SitTributaria", "Cd_TribIcms"}},
        {"ItemNotaEntrada", {"No_SitTributaria"}, {"Cd_SitTributaria", "Tmp_No_SitTributaria_5"}},
        {"Produto",
         {"No_SitTributaria", "No_TribIcms", "No_PresIcms", "No_TribPis", "No_TribCofins"},
         {"Cd_SitTributaria", "Cd_TribIcms", "Cd_PresIcms", "Cd_TribPis", "Cd_TribCofins", "Tmp_No_TribIcms_1"}},
    };
    // Besides the old names, the Tmp_ columns must be absent, so a working column left behind by
    // the upgrade fails the test.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabela);
        const auto forma = tabela(QLatin1String(caso.tabela));
        ASSERT_TRUE(forma);
        for (const QString& coluna : caso.novas) EXPECT_TRUE(forma->temColuna(coluna)) << coluna.toStdString();
        for (const QString& coluna : caso.antigas) EXPECT_FALSE(forma->temColuna(coluna)) << coluna.toStdString();
    }
    // A missing ItemCupomFiscal has already ended the test at the ASSERT in the loop, so the
    // pointer is set from here on.
    const auto cupom = tabela(QStringLiteral("ItemCupomFiscal"));
    EXPECT_EQ(tipoDe(cupom, QStringLiteral("No_SitTributaria")), tipoNoMotor(conexao().motor(), tipos::VarChar(2)));
    EXPECT_EQ(minusculas(cupom->chave), (QStringList{"cd_pessoausuaria", "no_impressora", "no_cupomfiscal", "dt_emissao", "no_item"}));
    QStringList indices;
    for (const auto& i : cupom->indices) indices << i.nome.toLower();
    // Only presence is checked, so further indexes pass; the foreign keys below must match
    // exactly, and are sorted first so that the order they are read in does not matter.
    for (const char* indice : {"xif126itemcupomfiscal", "xif39itemcupomfiscal", "xif76itemcupomfiscal",
                               "xif77itemcupomfiscal", "xif78itemcupomfiscal"})
        EXPECT_TRUE(indices.contains(QLatin1String(indice))) << indice;
    QStringList pais;
    for (const auto& e : cupom->estrangeiras) pais << e.tabelaPai.toLower() + QLatin1Char(':') + e.colunas.join(',').toLower();
    pais.sort();
    EXPECT_EQ(pais, (QStringList{"abastecimento:cd_pessoausuaria,cd_abastecimento",
                                 "cardex:cd_pessoausuaria,cd_lancamentocardex",
                                 "cupomfiscal:cd_pessoausuaria,no_impressora,no_cupomfiscal,dt_emissao",
                                 "produto:cd_pessoausuaria,cd_produto",
                                 "sistubulacao:cd_pessoausuaria,cd_sistubulacao"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM ItemCupomFiscal")).isEmpty());
}

// Products of type 1 without an ICMS code get one from their rate; other
// products and coded ones keep theirs.
TEST_F(AtualizarVersao19, ProdutosSemCodigoRecebemOsDaAliquota)
{
    produto(1, 1, "12");
    produto(2, 1, "0");
    produto(3, 2, "12");
    produto(4, 1, "12", "'0'");
    produto(5, 1, "NULL");
    produto(6, 1, "12", "'2'", "'20'");
    gravar();
    atualizarAte(19);
    // Rate 12 gives code 0, base 100 and situation 00; rate 0 gives 6, 0 and 06. Product 4, stored
    // with code 0 and no situation, gains 00 but no base, while type 2 (product 3) and a Null rate
    // (product 5) leave everything Null.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_Produto, No_TribIcms, Tx_BaseCalculo, No_SitTributaria, No_PresIcms, "
                                    "No_TribPis, No_TribCofins FROM Produto ORDER BY Cd_Produto")),
              (QStringList{"1|0|100|00|0|0|0", "2|6|0|06|0|0|0", "3|NULL|NULL|NULL|NULL|NULL|NULL",
                           "4|0|NULL|00|NULL|NULL|NULL", "5|NULL|NULL|NULL|NULL|NULL|NULL",
                           "6|2|NULL|20|NULL|NULL|NULL"}));
}

// Coupon items lacking a code take both of their product's (type 1 only);
// one dated with a time of day is not matched; a product without an ICMS
// code gives Null. Every item keeps its other values through the rebuild.
TEST_F(AtualizarVersao19, ItensDoCupomRecebemOsCodigosDoProduto)
{
    produto(1, 1, "12");
    produto(2, 2, "12");
    produto(3, 1, "NULL");
    itemDoCupom(1, 1, "2005-03-01 00:00:00");
    // One missing code is enough for both to be replaced: this item's own 60 gives way to the
    // product's 00.
    itemDoCupom(2, 1, "2005-03-01 00:00:00", "'60'");
    itemDoCupom(3, 2, "2005-03-01 00:00:00");
    itemDoCupom(4, 1, "2005-03-01 10:30:00");
    itemDoCupom(5, 3, "2005-03-01 00:00:00", "'40'", "'4'");
    itemDoCupom(6, 3, "2005-03-01 00:00:00", "'40'");
    gravar();
    atualizarAte(19);
    // Item 5 has both codes and keeps 40 and 4, though its product has none. Item 6 lacks one, so
    // it loses its 40 and reads back as a blank situation, not NULL, beside a Null ICMS code. The
    // quantity stored as 1.5 reads back with a decimal comma.
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_Item, No_SitTributaria, No_TribIcms, Qt_Unidade, Vl_UnitVenda "
                                    "FROM ItemCupomFiscal ORDER BY No_Item")),
              (QStringList{"1|00|0|1,5|3,25", "2|00|0|1,5|3,25", "3|NULL|NULL|1,5|3,25", "4|NULL|NULL|1,5|3,25",
                           "5|40|4|1,5|3,25", "6||NULL|1,5|3,25"}));
}

}  // namespace
