#pragma once

#include "BancoDoNegocio.h"

#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "DialetoSql.h"
#include "RelogioFalso.h"

#include <initializer_list>
#include <utility>

// Company 1 on 06/03/2008 (days up to 20/02/2008 closed), cashier 12 "ANA "
// and its stored shift 4 opened the day before (sequence 1, open, cash group
// 1), held by `caixa`;
// cash receipts (type 5) accept today's date and any sign.
class TurnoDeTeste : public BancoDoNegocio {
public:
    using Colunas = std::initializer_list<std::pair<const char*, QString>>;
    static constexpr int32_t turno = 4;

    void preparar() override
    {
        fecharDia(Data::civil(QDate(2008, 2, 20)));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (12, 'ANA ')"));
        executar(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, 12)"));
        // The case's own cash in place of the catalogue's.
        executar(QStringLiteral("DELETE FROM TipoRecebimento WHERE Cd_TipoRecebimento = 5"));
        inserir("TipoRecebimento", {{"Cd_TipoRecebimento", "5"}, {"Nm_TipoRecebimento", "'DINHEIRO'"},
                                    {"Fl_AceitarDataAtual", "1"}, {"Fl_AceitarValorPositivo", "1"},
                                    {"Fl_AceitarValorNegativo", "1"}, {"Fl_AceitarDuplicidade", "1"}});
        inserir("Caixa", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Caixa", QString::number(turno)}, {"Cd_Funcionario", "12"},
                          {"No_Sequencial", "1"}, {"Dt_Abertura", DialetoSql::date(hoje)}, {"Hr_Abertura", "'08:00:00'"},
                          {"Cd_Situacao", "1"}, {"Cd_TipoCaixa", "1"}});
        caixa.setObBOSistema(&sistema);
        lerTurno(caixa);
    }

    static void lerTurno(BOCaixa& bo)
    {
        bo.ObVO().Default();
        bo.ObVO().Cd_PessoaUsuaria = 1;
        bo.ObVO().Cd_Caixa = turno;
        bo.Consultar();
    }

    // In a step run as another process: its system object on the test
    // database and the shift read through it.
    struct TurnoNoOutroProcesso {
        TurnoNoOutroProcesso()
        {
            abrirNoOutroProcesso(sistema);
            caixa.setObBOSistema(&sistema);
            lerTurno(caixa);
        }
        BOSistema sistema;
        BOCaixa caixa;
    };

    void inserir(const char* tabela, Colunas colunas)
    {
        QStringList nomes;
        QStringList valores;
        for (const auto& [nome, valor] : colunas) {
            nomes << QLatin1String(nome);
            valores << valor;
        }
        executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(QLatin1String(tabela), nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    }

    void fecharDia(const QDateTime& dia)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1 WHERE Cd_PessoaUsuaria = 1")
                     .arg(DialetoSql::date(dia)));
    }
    void lancarNoCaixaGeral(bool sim)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ic_LancarRecebimentosCaixaDeVendasNoCaixaGeral = %1 "
                                "WHERE Cd_PessoaUsuaria = 1")
                     .arg(DialetoSql::boolean(sim)));
    }
    void aceitarNegativoEmDinheiro(bool sim)
    {
        executar(QStringLiteral("UPDATE TipoRecebimento SET Fl_AceitarValorNegativo = %1 WHERE Cd_TipoRecebimento = 5")
                     .arg(DialetoSql::boolean(sim)));
    }

    // A settled-sale coupon (sale type 21 unless told) of printer 1 in `caixaDoCupom`.
    void cupom(int32_t numero, const char* total, int32_t caixaDoCupom = turno, const char* tipo = "21",
               bool excluido = false)
    {
        inserir("CupomFiscal", {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"},
                                {"No_CupomFiscal", QString::number(numero)}, {"Dt_Emissao", DialetoSql::date(hoje)},
                                {"Dt_Movimento", DialetoSql::date(hoje)}, {"Cd_Caixa", QString::number(caixaDoCupom)},
                                {"Tp_Venda", QLatin1String(tipo)}, {"Vl_TotalLiquido", QLatin1String(total)},
                                {"Ic_Excluido", excluido ? QStringLiteral("1") : QStringLiteral("0")},
                                {"Hr_Emissao", "'10:00:00'"}});
    }
    // A coupon of the shift the till has opened and not concluded yet.
    void cupomEmAberto(int32_t numero, const char* tipo, bool excluido = false, int32_t caixaDoCupom = turno)
    {
        cupom(numero, "10", caixaDoCupom, tipo, excluido);
        executar(QStringLiteral("UPDATE CupomFiscal SET Ic_CupomConcluido = 0 WHERE No_CupomFiscal = %1").arg(numero));
    }
    void concluirCupons() { executar(QStringLiteral("UPDATE CupomFiscal SET Ic_CupomConcluido = 1")); }
    // A receipt of `caixaDoRecebimento` of the type, paying the coupon when one is given.
    void recebimento(int32_t numero, const char* valor, int32_t cupomPago, int32_t caixaDoRecebimento = turno,
                     int tipo = 5)
    {
        inserir("Recebimento", {{"Cd_PessoaUsuaria", "1"}, {"No_Recebimento", QString::number(numero)},
                                {"Cd_Caixa", QString::number(caixaDoRecebimento)},
                                {"Cd_TipoRecebimento", QString::number(tipo)}, {"Vl_Recebimento", QLatin1String(valor)}});
        if (cupomPago)
            inserir("RecebimentoCupom", {{"Cd_PessoaUsuaria", "1"}, {"No_Impressora", "1"},
                                         {"No_CupomFiscal", QString::number(cupomPago)},
                                         {"Dt_Emissao", DialetoSql::date(hoje)},
                                         {"No_Recebimento", QString::number(numero)}});
    }
    // An unsettled fuelling of `caixaDoAbastecimento`.
    void abastecimentoPendente(int32_t codigo, const char* valor, int32_t caixaDoAbastecimento = turno)
    {
        inserir("Abastecimento", {{"Cd_PessoaUsuaria", "1"}, {"Cd_Abastecimento", QString::number(codigo)},
                                  {"No_EncerranteFechamento", "1000"}, {"Dt_Termino", DialetoSql::date(hoje)},
                                  {"De_EnderecoLogicoBico", "'01'"}, {"Vl_Preco", "5"},
                                  {"Vl_Total", QLatin1String(valor)},
                                  {"Cd_Caixa", QString::number(caixaDoAbastecimento)}, {"Tp_OrigemRegistro", "1"},
                                  {"No_TipoPagamento", "1"}, {"Ic_Baixado", "0"}});
    }
    int32_t contar(const QString& tabela, const QString& condicao = QStringLiteral("1 = 1"))
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS v FROM %1 WHERE %2").arg(tabela, condicao)).paraLong();
    }

    const QDateTime hoje = Data::civil(QDate(2008, 3, 5));
    RelogioFalso relogio{Data::civil(QDate(2008, 3, 6), QTime(9, 0))};
    BOCaixa caixa;
};
