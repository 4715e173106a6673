/*
 * Puts invoices, parties, products and stock entries into the test database from short calls. Free
 * functions turn codes, days and optional strings into SQL text and join them into INSERT
 * statements; the fixture's methods supply the usual columns of a row and append those the caller
 * adds. The shared rows go in through dados(), and generated text comes back as records through
 * lidos(). Column values are SQL text from start to end, so a caller who adds a string column has
 * to quote it, for instance with texto().
 */
#pragma once

#include "CuponsDeTeste.h"
#include "DALExportacaoFiscoEstadual.h"
#include "LeitorDeRegistrosFiscais.h"

// Invoices, their parties and their items written straight into the test
// database for the state files' invoice and fuel records. Company 1 (and a
// second company where a test adds one) in the state "SP"; the supplier 55
// with CNPJ 12.345.678/0009-95 and registration 123.456.789.110, the
// customer 60, the carrier 70; invoice type 1 of model 1 and series "U";
// products 7 (fuel, state code 123), 8 (shop goods), 9 (a service) and 10
// (a complement).
namespace teste {

// The value goes between the quotes unchanged, so it must hold no apostrophe of its own.
inline QString texto(const QString& valor)
{
    return QStringLiteral("'%1'").arg(valor);
}

// This one yields text for a column value, while dataDe() yields a QDateTime to hand to C++ code.
// Both fix the month, so diaDe(5) in a row and dataDe(5) in a call mean the same day.
inline QString diaDe(int d)
{
    return dia(d, 3, 2024);
}

inline QDateTime dataDe(int d)
{
    return data(d, 3, 2024);
}

// A null pointer is what gives NULL; an empty string still gives a quoted, empty literal. A code
// such as "060" comes out as '060', with its leading zero kept.
inline QString sqlOuNulo(const char* valor)
{
    return valor ? texto(QString::fromUtf8(valor)) : QStringLiteral("NULL");
}

// Names and values are collected in the same pass, so they stay paired by position. The columns
// Cd_Cidade "10" and Cd_UF "1" for table Cidade give INSERT INTO Cidade (Cd_Cidade, Cd_UF) VALUES
// (10, 1).
inline QString insercao(const char* tabela, const Colunas& colunas)
{
    QStringList nomes, valores;
    for (const auto& [nome, valor] : colunas) {
        nomes << nome;
        valores << valor;
    }
    // The three texts go into a single arg() call, which fills the places in one pass. With
    // chained calls, a value that itself held "%1" would be taken for a place to fill.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QLatin1String(tabela), nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

// `logradouro` goes in as bare SQL, unlike the two documents, so "NULL" can be passed for a person
// without a street. The default 20 leads through city 10 to the state "SP".
inline QString insercaoDePessoa(int codigo, int tipo, const char* documento, const char* inscricao,
                                const char* logradouro = "20")
{
    return insercao("Pessoa", {{"Cd_Pessoa", QString::number(codigo)},
                               {"No_TipoPessoa", QString::number(tipo)},
                               {"Cd_CgcCpf", sqlOuNulo(documento)},
                               {"Cd_IEstRg", sqlOuNulo(inscricao)},
                               {"Cd_Logradouro", QLatin1String(logradouro)}});
}

// The name follows from the code: product 7 is called 'PRODUTO 7', which lets a test foretell it.
inline QString insercaoDeProduto(int empresaUsuaria, int codigo, int tipo, bool bomba, int sef, int complemento = 0)
{
    return insercao("Produto", {{"Cd_PessoaUsuaria", QString::number(empresaUsuaria)},
                                {"Cd_Produto", QString::number(codigo)},
                                {"Nm_Produto", QStringLiteral("'PRODUTO %1'").arg(codigo)},
                                {"No_Tipo", QString::number(tipo)},
                                {"Fl_VendBomba", bomba ? "1" : "0"},
                                {"Fl_Complemento", QString::number(complemento)},
                                {"Cd_ProdutoSEF", QString::number(sef)}});
}

// The rows every test starts with.
inline QStringList linhasComuns()
{
    // Rows that others refer to come first: state, city, street, then the people. Keep that order
    // when adding one, so that each code named already exists.
    return {insercao("UF", {{"Cd_UF", "1"}, {"Ds_SiglaUF", "'SP'"}}),
            insercao("Cidade", {{"Cd_Cidade", "10"}, {"Cd_UF", "1"}}),
            insercao("Logradouro", {{"Cd_Logradouro", "20"}, {"Cd_Cidade", "10"}}),
            insercaoDePessoa(55, 2, "12.345.678/0009-95", "123.456.789.110"),
            insercaoDePessoa(60, 2, "98.765.432/0001-10", "ISENTO"),
            insercaoDePessoa(70, 2, "11.222.333/0001-44", "ISENTO"),
            insercao("TipoNF", {{"Cd_TipoNF", "1"}, {"Cd_Modelo", "1"}, {"Ds_Serie", "'U'"}}),
            insercaoDeProduto(1, 7, 1, true, 123),
            insercaoDeProduto(1, 8, 1, false, 0),
            insercaoDeProduto(1, 9, 2, false, 0),
            insercaoDeProduto(1, 10, 1, false, 0, 1)};
}

class NotasNoBanco : public CuponsNoBanco<DALExportacaoFiscoEstadual> {
protected:
    // A fixture that overrides this again must call it to keep the shared rows. The company takes
    // the same CNPJ and registration as supplier 55.
    void dados() override
    {
        empresa.Cd_CgcCpf = QStringLiteral("12.345.678/0009-95");
        empresa.Cd_IEstRg = QStringLiteral("123.456.789.110");
        for (const QString& comando : linhasComuns())
            executar(comando);
    }

public:
    using CuponsNoBanco::inserir;
    using CuponsNoBanco::executar;

    // Codes 55, 60 and 70 are taken by the shared rows. The street stays at its default, so a
    // person added here also belongs to "SP".
    void pessoa(int codigo, int tipo, const char* documento, const char* inscricao)
    {
        executar(insercaoDePessoa(codigo, tipo, documento, inscricao));
    }

    void produtoDaEmpresa(int empresaUsuaria, int codigo, int tipo, bool bomba, int sef, int complemento = 0)
    {
        executar(insercaoDeProduto(empresaUsuaria, codigo, tipo, bomba, sef, complemento));
    }

    // An issued invoice of type 1 on a day of March 2024.
    void notaSaida(int numero, int cliente, int d, Colunas outras = {}, int empresaUsuaria = 1)
    {
        // `outras` is appended, not merged: passing Dt_Emissao again would name the column twice
        // instead of replacing the day. The type is spelled out because a bare braced list cannot
        // stand on the left of +.
        inserir(QStringLiteral("NotaSaida"), Colunas{{"Cd_PessoaUsuaria", QString::number(empresaUsuaria)},
                                                     {"Cd_TipoNF", "1"},
                                                     {"No_Nota", QString::number(numero)},
                                                     {"Cd_Pessoa", QString::number(cliente)},
                                                     {"Dt_Emissao", diaDe(d)}}
                                                 + outras);
    }

    // The item is tied to its invoice by company, type and number, so pass the same
    // `empresaUsuaria` as to notaSaida(). Quantity, price and rate go in unquoted and need a
    // decimal point ("2.799"); `cfop` and `cst` are quoted, or NULL for a null pointer.
    void itemSaida(int numero, int noItem, int produto, const char* quantidade, const char* preco, const char* cfop,
                   const char* cst, const char* taxa, Colunas outras = {}, int empresaUsuaria = 1)
    {
        inserir(QStringLiteral("ItemNotaSaida"), Colunas{{"Cd_PessoaUsuaria", QString::number(empresaUsuaria)},
                                                         {"Cd_TipoNF", "1"},
                                                         {"No_Nota", QString::number(numero)},
                                                         {"No_Item", QString::number(noItem)},
                                                         {"Cd_Produto", QString::number(produto)},
                                                         {"Qt_Unidade", QLatin1String(quantidade)},
                                                         {"Vl_UnitVenda", QLatin1String(preco)},
                                                         {"Cd_CfopItem", sqlOuNulo(cfop)},
                                                         {"No_SitTributaria", sqlOuNulo(cst)},
                                                         {"Tx_Icms", QLatin1String(taxa)}}
                                                     + outras);
    }

    // A received invoice, entry `entrada`, delivered on a day of March 2024
    // and issued on the 5th.
    void notaEntrada(int entrada, int numero, int d, Colunas outras = {}, int empresaUsuaria = 1)
    {
        // With d = 10 the invoice is issued on 5 March and delivered on the 10th, so a period
        // holding just one of the two days shows which date a query goes by. With d = 5 they
        // coincide.
        inserir(QStringLiteral("NotaEntrada"), Colunas{{"Cd_PessoaUsuaria", QString::number(empresaUsuaria)},
                                                       {"No_Entrada", QString::number(entrada)},
                                                       {"Cd_Fornecedor", "55"},
                                                       {"Cd_TipoNF", "1"},
                                                       {"No_Nota", QString::number(numero)},
                                                       {"Dt_Emissao", diaDe(5)},
                                                       {"Dt_Entrega", diaDe(d)}}
                                                   + outras);
    }

    void itemEntrada(int entrada, int noItem, int produto, const char* quantidade, const char* preco,
                     const char* cfop, const char* cst, const char* taxa, Colunas outras = {},
                     int empresaUsuaria = 1)
    {
        // Items hang on the entry number, not on the invoice number. Product, quantity and price
        // have other column names here than in ItemNotaSaida, which matters when filling `outras`.
        inserir(QStringLiteral("ItemNotaEntrada"), Colunas{{"Cd_PessoaUsuaria", QString::number(empresaUsuaria)},
                                                           {"No_Entrada", QString::number(entrada)},
                                                           {"No_Item", QString::number(noItem)},
                                                           {"Cd_ProdutoItem", QString::number(produto)},
                                                           {"Qt_UnidadeItem", QLatin1String(quantidade)},
                                                           {"Vl_UnitNota", QLatin1String(preco)},
                                                           {"Cd_CfopItem", sqlOuNulo(cfop)},
                                                           {"No_SitTributaria", sqlOuNulo(cst)},
                                                           {"Tx_Icms", QLatin1String(taxa)}}
                                                       + outras);
    }

    void cardex(int lancamento, int produto, int d, const char* estoque, const char* custo)
    {
        // The company is fixed at 1; a stock entry for another one has to go through inserir().
        // Several entries of one product on one day are told apart by `lancamento`.
        inserir(QStringLiteral("Cardex"), {{"Cd_PessoaUsuaria", "1"},
                                           {"Cd_LancamentoCardex", QString::number(lancamento)},
                                           {"Cd_Produto", QString::number(produto)},
                                           {"Dt_Emissao", diaDe(d)},
                                           {"Qt_Estoque", QLatin1String(estoque)},
                                           {"Vl_CustoMedio", QLatin1String(custo)}});
    }

    // A second user company sharing the database (and product codes).
    void segundaEmpresa()
    {
        // This adds the company row alone. Products 7 to 10 belong to company 1, so the second
        // needs its own through produtoDaEmpresa(2, ...), and its invoices need 2 as
        // `empresaUsuaria`; people and the invoice type carry no company and serve both.
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
    }

protected:
    // What a builder appended, line by line through the reader.
    static QList<RegistroFiscalLido> lidos(const QString& textoGerado)
    {
        return LeitorDeRegistrosFiscais::lerTexto(textoGerado);
    }
};

}  // namespace teste
