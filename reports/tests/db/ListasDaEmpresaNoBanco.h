#pragma once

#include "RelatoriosNoBanco.h"

#include "BancoDeTeste.h"
#include "Data.h"
#include "ErroLancado.h"
#include "FormatoBR.h"
#include "RLEmpresaUsuaria.h"
#include "RelogioFalso.h"

#include <functional>
#include <vector>

namespace teste {

// Two companies in one database, on 5 March 2009 at 10:30:15: the first,
// "POSTO TESTE", the report's; the second with rows of its own in every
// table the lists read, which none of them may show. Each group of rows
// names its edge cases; the period of the tests is 5 and 6 March.
class ListasDaEmpresaNoBanco : public RelatoriosNoBanco {
protected:
    void dados() override
    {
        inserir(QStringLiteral("EmpresaUsuaria"), {{"Cd_PessoaUsuaria", "2"}});
        pessoas();
        despesas();
        transferencias();
        tanques();
        recebimentos();
        cupons();
        caixaGeral();
        compras();
        contasFaturadas();
        pagamentos();
    }

    // Direct payments of expense 1 (invoice 123) on the 5th and, stored
    // negative, of expense 2 (no invoice, no supplier) on the 6th; one of
    // the second company's.
    void pagamentos()
    {
        pagamento(1, 1, 1, 5, "100");
        pagamento(1, 2, 2, 6, "-50");
        pagamento(2, 3, 4, 5, "999");
    }
    void pagamento(int empresa, int codigo, int despesa, int d, const char* valor)
    {
        inserir(QStringLiteral("Pagamento"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_Pagamento", QString::number(codigo)},
                 {"Vl_Principal", QLatin1String(valor)}, {"Vl_MoraOuMulta", "0"},
                 {"Vl_Pagamento", QLatin1String(valor)}, {"Dt_Pagamento", dia(d)},
                 {"No_PagamentoPor", "1"}, {"No_PagamentoDe", "1"}});
        inserir(QStringLiteral("PagamentoDeDespesa"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                       {"Cd_Pagamento", QString::number(codigo)},
                                                       {"No_Despesa", QString::number(despesa)}});
    }

    // Suppliers 50 and 51; customers 60 and 61 sharing one CPF, and 62.
    void pessoas()
    {
        const std::tuple<int, const char*, const char*> linhas[] = {{50, "FORNECEDOR A", "'900'"},
                                                                    {51, "FORNECEDOR B", "'901'"},
                                                                    {60, "JOAO", "'111'"},
                                                                    {61, "JOAO SILVA", "'111'"},
                                                                    {62, "MARIA", "'222'"}};
        for (const auto& [codigo, nome, cpf] : linhas)
            inserir(QStringLiteral("Pessoa"), {{"Cd_Pessoa", QString::number(codigo)},
                                               {"Nm_Pessoa", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                               {"Cd_CgcCpf", QLatin1String(cpf)}});
    }

    // Accounts 100 and 101 in the first company's chart, 100 in the
    // second's. Expenses, posted (lanc) and entered (incl) on a day:
    // - 1: three items, one of account 101, summing 90 under a stored 100;
    // - 2: no invoice, no supplier; one item of an account missing from the
    //   chart, one listed;
    // - 3: its only item's account missing: never listed;
    // - 4: the second company's; 5: after the period.
    void despesas()
    {
        for (const auto& [empresa, conta] : {std::pair{1, 100}, std::pair{1, 101}, std::pair{2, 100}})
            inserir(QStringLiteral("ContaContabil"),
                    {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_ContaContabil", QString::number(conta)}});
        despesa(1, 1, 11, "50", 5, 5, 123, "100");
        itemDespesa(11, 1, 100, "ALUGUEL", "40");
        itemDespesa(11, 2, 100, "LUZ", "30");
        itemDespesa(11, 3, 101, "AGUA", "20");
        despesa(1, 2, 12, "NULL", 6, 4, 0, "50");
        itemDespesa(12, 1, 999, "SEM CONTA", "25");
        itemDespesa(12, 2, 100, "TAXA", "25");
        despesa(1, 3, 13, "51", 5, 6, 77, "10");
        itemDespesa(13, 1, 999, "SEM CONTA", "10");
        despesa(2, 4, 14, "50", 5, 5, 5, "999");
        itemDespesa(14, 1, 100, "OUTRA EMPRESA", "999");
        despesa(1, 5, 15, "50", 8, 8, 9, "70");
        itemDespesa(15, 1, 100, "DEPOIS", "70");
    }
    void despesa(int empresa, int numero, int sequencia, const char* fornecedor, int lancamento, int inclusao,
                 int nota, const char* total)
    {
        inserir(QStringLiteral("Despesa"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_Despesa", QString::number(numero)},
                 {"Cd_SeqDespesa", QString::number(sequencia)}, {"Cd_Fornecedor", QLatin1String(fornecedor)},
                 {"Dt_Lancamento", dia(lancamento)}, {"Dt_Inclusao", dia(inclusao)},
                 {"No_Nota", QString::number(nota)}, {"Vl_Total", QLatin1String(total)}});
    }
    void itemDespesa(int sequencia, int item, int conta, const char* historico, const char* valor)
    {
        inserir(QStringLiteral("ItemDespesa"),
                {{"Cd_SeqDespesa", QString::number(sequencia)}, {"No_ItemDespesa", QString::number(item)},
                 {"Cd_ContaContabil", QString::number(conta)},
                 {"Nm_HistoricoComplementar", QStringLiteral("'%1'").arg(QLatin1String(historico))},
                 {"Vl_Lancamento", QLatin1String(valor)}});
    }

    // A product of a company with its price, group and pump flag.
    void produtoDe(int empresa, int codigo, const char* nome, const char* preco, int grupo = 1, bool bomba = false)
    {
        inserir(QStringLiteral("Produto"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                            {"Cd_Produto", QString::number(codigo)},
                                            {"Nm_Produto", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                                            {"No_Tipo", "1"},
                                            {"Vl_Preco", QLatin1String(preco)},
                                            {"Cd_GrupoProduto", QString::number(grupo)},
                                            {"Fl_VendBomba", bomba ? "1" : "0"}});
    }

    // Fuels 1 and 2 sold at the pump, goods 10 to 12; the second company's
    // 10 and 11 under other names. Rules: 10 into 11 by 12, automatic; 12
    // into 11 by 1250; 12 into a missing product; the second company's 10
    // into 11, automatic.
    void transferencias()
    {
        for (const auto& [codigo, nome] : {std::pair{1, "LUBRIFICANTES"}, std::pair{2, "FILTROS"}})
            inserir(QStringLiteral("GrupoProduto"), {{"Cd_GrupoProduto", QString::number(codigo)},
                                                     {"Nm_GrupoProduto", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        produtoDe(1, 1, "GASOLINA", "2.5", 1, true);
        produtoDe(1, 2, "ALCOOL", "1.9", 1, true);
        produtoDe(1, 10, "CAIXA OLEO", "120", 1);
        produtoDe(1, 11, "OLEO", "10", 1);
        produtoDe(1, 12, "FILTRO", "15.5", 2);
        produtoDe(2, 1, "GASOLINA OUTRA", "2.7", 1, true);
        produtoDe(2, 10, "CAIXA OUTRA", "130", 1);
        produtoDe(2, 11, "OLEO OUTRO", "11", 1);
        regra(1, 10, 11, "12", true);
        regra(1, 12, 11, "1250", false);
        semReferencias([&] { regra(1, 12, 99, "1", true); });
        regra(2, 10, 11, "6", true);
    }
    void regra(int empresa, int baixa, int entrada, const char* fator, bool automatica)
    {
        inserir(QStringLiteral("ProdutoTransferencia"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_ProdutoBaixa", QString::number(baixa)},
                 {"Cd_ProdutoEntrada", QString::number(entrada)}, {"Qt_FatorMultiplicacao", QLatin1String(fator)},
                 {"Ic_TransferenciaAutomatica", automatica ? "1" : "0"}});
    }

    // Pipe systems: 1 (GASOLINA, correction 5) with tanks 1 and 2, stocked
    // on the 4th and today; 2 (ALCOOL) stocked today without a tank; 3
    // (GASOLINA) with tank 3 and no stock today; the second company's 1 with
    // its tank 1 stocked today. Reconciliations of system 1 at the first and
    // the last second of the period, and after it.
    void tanques()
    {
        sistemaDeTanques(1, 1, 1, "5");
        sistemaDeTanques(1, 2, 2, "0");
        sistemaDeTanques(1, 3, 1, "0");
        sistemaDeTanques(2, 1, 1, "0");
        for (const auto& [empresa, tanque, sistema] :
             {std::tuple{1, 1, 1}, std::tuple{1, 2, 1}, std::tuple{1, 3, 3}, std::tuple{2, 1, 1}})
            inserir(QStringLiteral("Tanque"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                               {"No_Tanque", QString::number(tanque)},
                                               {"Cd_SisTubulacao", QString::number(sistema)}});
        estoqueDeTanques(1, 1, 1, 4, "900", "0", "100", "0", "0", "1000");
        estoqueDeTanques(1, 1, 1, 5, "1000", "500", "10.5", "300", "2.25", "1208.25");
        estoqueDeTanques(1, 2, 2, 5, "400", "0", "0", "150", "0", "250");
        estoqueDeTanques(1, 1, 1, 6, "1208.25", "0", "0", "200.125", "0", "1008.125");
        estoqueDeTanques(2, 1, 1, 5, "700", "70", "7", "7", "0", "777");
        conciliacao(1, 1, diaHora(5, "00:00:00"), "1.5");
        conciliacao(1, 1, diaHora(6, "23:59:59"), "-2.25");
        conciliacao(1, 1, diaHora(7, "00:00:00"), "9");
        conciliacao(2, 1, diaHora(5, "12:00:00"), "8");
    }
    void sistemaDeTanques(int empresa, int sistema, int produto, const char* diferenca)
    {
        inserir(QStringLiteral("SisTubulacao"), {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                                 {"Cd_SisTubulacao", QString::number(sistema)},
                                                 {"Cd_Produto", QString::number(produto)},
                                                 {"Qt_Diferenca", QLatin1String(diferenca)}});
    }
    void estoqueDeTanques(int empresa, int sistema, int produto, int d, const char* anterior, const char* entradas,
                          const char* sobras, const char* saidas, const char* perdas, const char* estoque)
    {
        inserir(QStringLiteral("EstoqueSisTubulacao"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_SisTubulacao", QString::number(sistema)},
                 {"Cd_Produto", QString::number(produto)}, {"Dt_Estoque", dia(d)},
                 {"Qt_EstoqueAnt", QLatin1String(anterior)}, {"Qt_Entradas", QLatin1String(entradas)},
                 {"Qt_Sobras", QLatin1String(sobras)}, {"Qt_Saidas", QLatin1String(saidas)},
                 {"Qt_Perdas", QLatin1String(perdas)}, {"Qt_Estoque", QLatin1String(estoque)}});
    }
    void conciliacao(int empresa, int sistema, const QString& momento, const char* diferenca)
    {
        inserir(QStringLiteral("ConciliacaoEstoqueSisTubulacao"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_SisTubulacao", QString::number(sistema)},
                 {"Dt_Conciliacao", momento}, {"Qt_Diferenca", QLatin1String(diferenca)}});
    }

    // Receipt types 1 "CHEQUE" and 2 "CHEQUE PRE" (cheques), 3 "DINHEIRO";
    // banks 1 and 237. Receipts (posted lanc, deposited dep):
    // - 1: a sale's cheque of MARIA (lanc 5, dep 10), matched by its CMC7
    //   to two receivables;
    // - 2: a sale's pre-dated cheque of the shared CPF (lanc 6, dep 5),
    //   without a receivable;
    // - 3: a cheque of a bank without a row; 4: cash;
    // - 5: an account's cheque of MARIA (lanc 5, dep 6);
    // - 6: the second company's sale cheque (lanc 5, dep 5).
    void recebimentos()
    {
        for (const auto& [codigo, nome, cheque] : {std::tuple{1, "CHEQUE", 1}, std::tuple{2, "CHEQUE PRE", 1},
                                                    std::tuple{3, "DINHEIRO", 0}})
            inserir(QStringLiteral("TipoRecebimento"),
                    {{"Cd_TipoRecebimento", QString::number(codigo)},
                     {"Nm_TipoRecebimento", QStringLiteral("'%1'").arg(QLatin1String(nome))},
                     {"Fl_eCheque", QString::number(cheque)}});
        for (const auto& [codigo, nome] : {std::pair{1, "BANCO DO BRASIL"}, std::pair{237, "BRADESCO"}})
            inserir(QStringLiteral("Banco"), {{"Cd_Banco", QString::number(codigo)},
                                              {"Nm_Banco", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        recebimento(1, 1, 1, 1, 20, 5, 10, "'A1'", "'222'", "100", "'000101'");
        recebimento(1, 2, 2, 237, 20, 6, 5, "'B2'", "'111'", "50", "'000202'");
        recebimento(1, 3, 1, 999, 20, 5, 5, "'X3'", "'222'", "80", "'000303'");
        recebimento(1, 4, 3, 1, 20, 5, 5, "'X4'", "'222'", "60", "'000404'");
        recebimento(1, 5, 1, 1, 10, 5, 6, "'C3'", "'222'", "30", "'000505'");
        recebimento(2, 6, 1, 1, 20, 5, 5, "'A1'", "'222'", "70", "'000606'");
        for (const auto& [codigo, nome] : {std::pair{3, "DEVOLVIDO"}, std::pair{4, "SEM FUNDOS"}})
            inserir(QStringLiteral("TipoContaAReceber"),
                    {{"Cd_TipoContaAReceber", QString::number(codigo)},
                     {"Nm_ContaReceber", QStringLiteral("'%1'").arg(QLatin1String(nome))}});
        contaAReceber(1, 900, 62, 3, "'A1'", 8, 0, "100", "100");
        contaAReceber(1, 901, 62, 4, "'A1'", 8, 0, "40", "40");
        contaAReceber(2, 906, 62, 3, "'A1'", 8, 0, "70", "70");
    }
    void recebimento(int empresa, int numero, int tipo, int banco, int documento, int lancamento, int deposito,
                     const char* cmc7, const char* cpf, const char* valor, const char* cheque)
    {
        inserir(QStringLiteral("Recebimento"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_Recebimento", QString::number(numero)},
                 {"Cd_TipoRecebimento", QString::number(tipo)}, {"Cd_BancoRec", QString::number(banco)},
                 {"Tp_DocDebito", QString::number(documento)}, {"Dt_Lancamento", dia(lancamento)},
                 {"Dt_Recebimento", dia(deposito)}, {"Cd_Cmc7Rec", QLatin1String(cmc7)},
                 {"Cd_CgcCpf0", QLatin1String(cpf)}, {"Vl_Recebimento", QLatin1String(valor)},
                 {"Nm_IdDocumentoRec", QLatin1String(cheque)}, {"Tp_Operacao", "1"}});
    }
    void contaAReceber(int empresa, int numero, int pessoa, int tipo, const char* cmc7, int lancamento,
                       int fechamento, const char* debito, const char* saldo, int emissao = 4, int vencimento = 20)
    {
        inserir(QStringLiteral("ContaAReceber"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_ContaAReceber", QString::number(numero)},
                 {"Cd_Pessoa", QString::number(pessoa)}, {"Cd_TipoContaAReceber", QString::number(tipo)},
                 {"Cd_Cmc7", QLatin1String(cmc7)}, {"Dt_Lanc", dia(lancamento)}, {"Dt_Emissao", dia(emissao)},
                 {"Dt_VencPro", dia(vencimento)}, {"Ic_EFechamento", QString::number(fechamento)},
                 {"Vl_Debito", QLatin1String(debito)}, {"Vl_Saldo", QLatin1String(saldo)}});
    }

    // Coupons: 1 (MARIA's, 5th) and 2 (no customer, 6th); 3 the second
    // company's. Items, at list price 3 unless said:
    // - GASOLINA at pump 1 on the 5th at 2,90 (10 l) and 3,10 (5 l); at
    //   list price (left out of the discounts);
    // - GASOLINA at pump 1 on the 6th at list 2,60, then back at 2,50;
    //   at pump 2 on the 6th;
    // - a deleted item; goods not sold at the pump (OLEO, at 9 over 10).
    void cupons()
    {
        cupomDe(1, 1, 5, "62");
        cupomDe(1, 2, 6, "NULL");
        cupomDe(2, 3, 5, "62");
        itemDe(1, 1, 5, 1, 1, "10", "2.9", "3", 1);
        itemDe(1, 1, 5, 2, 1, "5", "3.1", "3", 1);
        itemDe(1, 1, 5, 3, 1, "4", "3", "3", 1);
        itemDe(1, 1, 5, 4, 11, "2", "9", "10", 0);
        itemDe(1, 1, 5, 5, 1, "7", "2", "3", 1, true);
        itemDe(1, 2, 6, 1, 1, "3", "2.6", "2.6", 1);
        itemDe(1, 2, 6, 2, 1, "2", "2.5", "2.5", 1);
        itemDe(1, 2, 6, 3, 1, "1", "3", "3", 2);
        itemDe(1, 2, 6, 4, 1, "1", "3.2", "3", 1);
        itemDe(2, 3, 5, 1, 1, "8", "2", "3", 1);
    }
    void cupomDe(int empresa, int numero, int d, const char* cliente)
    {
        inserir(QStringLiteral("CupomFiscal"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_Impressora", "1"},
                 {"No_CupomFiscal", QString::number(numero)}, {"Dt_Emissao", dia(d)}, {"Dt_Movimento", dia(d)},
                 {"Cd_Cliente", QLatin1String(cliente)}});
    }
    void itemDe(int empresa, int cupom, int d, int item, int produto, const char* quantidade, const char* venda,
                const char* tabela, int bomba, bool excluido = false)
    {
        inserir(QStringLiteral("ItemCupomFiscal"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_Impressora", "1"},
                 {"No_CupomFiscal", QString::number(cupom)}, {"Dt_Emissao", dia(d)},
                 {"No_Item", QString::number(item)}, {"Cd_Produto", QString::number(produto)},
                 {"Qt_Unidade", QLatin1String(quantidade)}, {"Vl_UnitVenda", QLatin1String(venda)},
                 {"Vl_UnitTabela", QLatin1String(tabela)}, {"Cd_Bomba", QString::number(bomba)},
                 {"Ic_Excluido", excluido ? "1" : "0"}});
    }

    // Entries of the 5th and 6th with their stored balances; one of the
    // second company's.
    void caixaGeral()
    {
        lancamento(1, 1, 5, "ABERTURA", "100", "100");
        lancamento(1, 2, 5, "SANGRIA", "-30", "70");
        lancamento(1, 3, 6, "DEPOSITO", "1234567.8", "1234637.8");
        lancamento(1, 4, 8, "DEPOIS", "5", "1234642.8");
        lancamento(2, 5, 5, "OUTRA EMPRESA", "1", "1");
    }
    void lancamento(int empresa, int numero, int d, const char* historico, const char* valor, const char* saldo)
    {
        inserir(QStringLiteral("LanCaixaGeral"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"No_LancamentoCaixaGeral", QString::number(numero)},
                 {"Dt_Lancamento", dia(d)},
                 {"Ds_Historico", QStringLiteral("'%1'").arg(QLatin1String(historico))},
                 {"Vl_Lancamento", QLatin1String(valor)}, {"Vl_Saldo", QLatin1String(saldo)}});
    }

    // Purchases (kind 10) of FILTRO at two prices and of OLEO; a sale (20)
    // of FILTRO; the second company's purchase.
    void compras()
    {
        cardex(1, 1, 12, 5, 10, "2", "10.005", "9.5");
        cardex(1, 2, 12, 6, 10, "3", "11", "9.5");
        cardex(1, 3, 11, 5, 10, "4", "7.333", "7");
        cardex(1, 4, 12, 6, 20, "5", "20", "9.5");
        cardex(2, 5, 10, 5, 10, "100", "1", "1");
    }
    void cardex(int empresa, int sequencia, int produto, int d, int tipo, const char* quantidade, const char* unitario,
                const char* medio)
    {
        inserir(QStringLiteral("Cardex"),
                {{"Cd_PessoaUsuaria", QString::number(empresa)}, {"Cd_LancamentoCardex", QString::number(sequencia)},
                 {"Cd_Produto", QString::number(produto)}, {"Dt_Emissao", dia(d)}, {"No_Tipo", QString::number(tipo)},
                 {"Qt_Unidade", QLatin1String(quantidade)}, {"Vl_Unitario", QLatin1String(unitario)},
                 {"Vl_CustoMedio", QLatin1String(medio)}});
    }

    // Billed accounts: JOAO's and MARIA's posted on the 5th, MARIA's on the
    // 6th; one not billed; the second company's.
    void contasFaturadas()
    {
        contaAReceber(1, 902, 62, 1, "NULL", 5, 1, "100", "100", 5, 20);
        contaAReceber(1, 903, 60, 1, "NULL", 5, 1, "1234567.89", "50", 4, 21);
        contaAReceber(1, 904, 62, 1, "NULL", 5, 0, "7", "7", 5, 20);
        contaAReceber(1, 905, 62, 1, "NULL", 6, 1, "25.5", "25.5", 6, 22);
        contaAReceber(2, 907, 62, 1, "NULL", 5, 1, "11", "11", 5, 20);
    }

    void SetUp() override
    {
        RelatoriosNoBanco::SetUp();
        r.setObBOSistema(bo);
    }

    // A plain sum over the selection, in the layout's mask.
    QString somaSql(const QString& sql, const char* mascara = "###,###,###,##0.00")
    {
        return FormatoBR::numero(ler(sql, QStringLiteral("S")).paraDouble(), QString::fromUtf8(mascara));
    }

    // A list's case: its call, then the window's caption, the title and the
    // body after the last column caption.
    struct CasoDeLista {
        const char* nome;
        std::function<void()> chamar;
        const char* legenda;
        const char* titulo;
        const char* ultimaLegenda;
        QStringList corpo;
    };
    void conferirListas(const std::vector<CasoDeLista>& casos)
    {
        for (const CasoDeLista& c : casos) {
            SCOPED_TRACE(c.nome);
            c.chamar();
            EXPECT_EQ(ultimo().legenda, QString::fromUtf8(c.legenda));
            conferir(ultimo(), c.titulo, c.ultimaLegenda, c.corpo);
        }
    }
    // A member whose command fails once the table is gone.
    struct CasoDeFalha {
        const char* tabela;
        const char* membro;
        std::function<void()> chamar;
    };
    void conferirFalhas(const std::vector<CasoDeFalha>& casos)
    {
        for (const CasoDeFalha& c : casos) {
            SCOPED_TRACE(c.membro);
            falhaPeloQuadro(c.tabela, c.membro, c.chamar);
        }
    }

    // Printed to PDF and read back: the company, then these texts in this
    // order (header, captions, groups, details, footers).
    static void blocosDoPdf(const Documento& d, const QStringList& blocos)
    {
        const QString texto = textoDoPdf(d);
        qsizetype desde = texto.indexOf(QStringLiteral("POSTO TESTE"));
        EXPECT_GE(desde, 0);
        for (const QString& bloco : blocos) {
            const qsizetype onde = texto.indexOf(bloco, desde);
            EXPECT_GE(onde, 0) << bloco.toStdString() << "\n" << texto.toStdString();
            if (onde >= 0)
                desde = onde + bloco.size();
        }
    }

    // A failing command leaves through the frame's error path, naming the
    // member, with no preview.
    void falhaPeloQuadro(const char* tabela, const char* membroDoRelatorio, const std::function<void()>& chamar)
    {
        executar(QStringLiteral("DROP TABLE IF EXISTS %1%2")
                     .arg(QLatin1String(tabela), emPostgreSQL() ? QStringLiteral(" CASCADE") : QString()));
        const size_t antes = visualizador.documentos.size();
        const Erro e = erroDe(chamar);
        EXPECT_NE(e.numero(), 0);
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> RLEmpresaUsuaria.") + QLatin1String(membroDoRelatorio)
                                       + QStringLiteral(", ")))
            << e.fonte().toStdString();
        EXPECT_EQ(visualizador.documentos.size(), antes);
    }

    RelogioFalso relogio{Data::civil(QDate(2009, 3, 5), QTime(10, 30, 15))};
    RLEmpresaUsuaria r;
    const QDateTime inicio = data(5);
    const QDateTime fim = data(6);
};

}  // namespace teste
