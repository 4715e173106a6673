#pragma once

#include "TurnoDeTeste.h"

#include "ErroLancado.h"
#include "../ValidacaoEsperada.h"

// The shift fixture with a supplier, 30 "DISTRIBUIDORA", of company 1, and
// writers of the finance rows a test starts from: payables, payments and
// their links, bank accounts and entries, expenses.
class FinancasDeTeste : public TurnoDeTeste {
public:
    static constexpr int32_t fornecedor = 30;

    void preparar() override
    {
        TurnoDeTeste::preparar();
        inserir("Pessoa", {{"Cd_Pessoa", "30"}, {"Nm_Pessoa", "'DISTRIBUIDORA'"}});
        inserir("Fornecedor", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Fornecedor", "30"}});
        // The supplier's invoice the payables' links name, and the CFOP of
        // the expenses' tax lines.
        inserir("NotaEntrada", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Fornecedor", "30"}, {"Cd_TipoNF", "1"},
                                {"No_Nota", "555"}, {"No_Entrada", "555"}});
        inserir("CFOP", {{"Cd_Cfop", "5102"}, {"Ds_Cfop", "'Venda de mercadoria'"}});
    }

    void contaAPagar(int32_t numero, const char* debito, int32_t empresa = 1, const char* codigoBarras = "",
                     const char* documento = "")
    {
        inserir("ContaAPagar", {{"Cd_PessoaUsuaria", QString::number(empresa)},
                                {"No_ContasAPagar", QString::number(numero)}, {"Cd_Fornecedor", "30"},
                                {"Cd_TipoContaAPagar", "1"}, {"Cd_FPag", "3"}, {"Vl_Debito", debito},
                                {"Dt_Vencimento", DialetoSql::date(hoje)}, {"No_Situacao", "1"},
                                {"No_CodigoBarras", DialetoSql::de(teste::motorEmTeste()).text(QLatin1String(codigoBarras))},
                                {"Id_DocumentoFornecedor", DialetoSql::de(teste::motorEmTeste()).text(QLatin1String(documento))}});
    }
    // A payment of company 1 worth `valor` (payables' payments are negative).
    void pagamento(int32_t codigo, const char* valor)
    {
        inserir("Pagamento", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", QString::number(codigo)},
                              {"Vl_Principal", valor}, {"Vl_MoraOuMulta", "0"}, {"Vl_Pagamento", valor},
                              {"Dt_Pagamento", DialetoSql::date(hoje)}, {"No_PagamentoPor", "1"},
                              {"No_PagamentoDe", "1"}});
    }
    void pagamentoDeConta(int32_t codigo, int32_t conta, const char* valor)
    {
        pagamento(codigo, valor);
        inserir("PagamentoDeConta", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Pagamento", QString::number(codigo)},
                                     {"No_ContasAPagar", QString::number(conta)}});
    }
    void tipoLancamentoBancario(int32_t tipo, const char* nome, bool negativo, bool positivo, bool digitar = false,
                                bool duplicar = true)
    {
        inserir("TipoLanCCBancaria",
                {{"Cd_TipoLanCCBancaria", QString::number(tipo)}, {"Nm_TipoLanCCBancaria", QLatin1String(nome)},
                 {"Fl_PermitirValorNegativo", DialetoSql::boolean(negativo)},
                 {"Fl_PermitirValorPositivo", DialetoSql::boolean(positivo)},
                 {"Fl_DigitarNumero", DialetoSql::boolean(digitar)},
                 {"Fl_PermitirDuplicidadeNumero", DialetoSql::boolean(duplicar)}});
    }
    // Account 500 of bank 341, agency 10, company 1.
    void contaBancaria()
    {
        inserir("ConBan", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Banco", "341"}, {"Cd_Agencia", "10"}, {"Cd_Conta", "500"},
                           {"Dv_Agencia", "'1'"}, {"Dv_Conta", "'2'"}, {"Nm_Correntista", "'POSTO'"}});
    }
    // An expense of company 1 dated today, with the sequence of its items.
    void despesa(int32_t numero, int32_t sequencia, const char* total)
    {
        inserir("Despesa", {{"Cd_PessoaUsuaria", "1"}, {"No_Despesa", QString::number(numero)},
                            {"Cd_SeqDespesa", QString::number(sequencia)}, {"Dt_Lancamento", DialetoSql::date(hoje)},
                            {"Vl_Total", total}, {"Ic_Concluido", "1"}});
    }
    // An entry of company 1's cash book `dias` after today.
    void lancamentoDeCaixa(int32_t numero, int dias, const char* valor, const char* saldo, bool peloSistema = false)
    {
        inserir("LanCaixaGeral", {{"Cd_PessoaUsuaria", "1"}, {"No_LancamentoCaixaGeral", QString::number(numero)},
                                  {"Dt_Lancamento", DialetoSql::date(hoje.addDays(dias))},
                                  {"Ds_Historico", "'PAGAMENTO'"}, {"Vl_Lancamento", valor}, {"Vl_Saldo", saldo},
                                  {"Ic_LancamentoFeitoPeloSistema", DialetoSql::boolean(peloSistema)}});
    }
    // A short book: entry 1 of 100.00 today, entry 2 of -30.00 tomorrow,
    // entry 3 of 50.00 the day after (balances 100.00, 70.00, 120.00).
    void livroDeTresLancamentos()
    {
        lancamentoDeCaixa(1, 0, "100", "100");
        lancamentoDeCaixa(2, 1, "-30", "70");
        lancamentoDeCaixa(3, 2, "50", "120");
    }
    // The cash book as stored: each entry's number, amount and balance.
    QString livroDoCaixa()
    {
        return linhas(QStringLiteral("SELECT No_LancamentoCaixaGeral, Vl_Lancamento, Vl_Saldo FROM LanCaixaGeral "
                                     "ORDER BY No_LancamentoCaixaGeral"),
                      [](db::Recordset& rs) {
                          return QStringLiteral("%1:%2/%3")
                              .arg(rs.valor(QStringLiteral("No_LancamentoCaixaGeral")).paraLong())
                              .arg(rs.valor(QStringLiteral("Vl_Lancamento")).paraCurrency().paraDouble(), 0, 'f', 2)
                              .arg(rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency().paraDouble(), 0, 'f', 2);
                      })
            .join(QLatin1Char(' '));
    }
    Currency dinheiro(const QString& sql) { return ler(sql).paraCurrency(); }
};
