#pragma once

#include "BancoDoNegocio.h"
#include "BOEmpresaUsuaria.h"
#include "Data.h"
#include "DialetoSql.h"
#include "RelogioFalso.h"
#include "VOEmpresaUsuaria.h"

// Company 1 on Tuesday 05/03/2024, with monthly payment terms 3 (days 1 to
// 15 closing on the 20th, 16 to 31 closing on the 5th) and the rows a credit
// sale reads, written straight into the tables.
class ClientesEVeiculos : public BancoDoNegocio {
protected:
    void preparar() override
    {
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
        prazo(3, 2, {{1, 15, 20}, {16, 31, 5}});
    }

    static Currency dinheiro(const char* texto) { return Currency::deTextoSql(QLatin1String(texto)); }
    static QDateTime dia(int d, int m = 3, int a = 2024) { return Data::civil(QDate(a, m, d), QTime(0, 0)); }
    static QString data(int d, int m = 3, int a = 2024) { return DialetoSql::date(dia(d, m, a)); }

    struct Periodo {
        int de, a, fechamento;
    };
    // Payment terms of the billing type with up to five periods.
    void prazo(int codigo, int tipo, const std::vector<Periodo>& periodos)
    {
        QString colunas, valores;
        for (size_t i = 0; i < periodos.size(); ++i) {
            colunas += QStringLiteral(", Qt_De%1, Qt_A%1, Qt_Fechamento%1").arg(i + 1);
            valores += QStringLiteral(", %1, %2, %3").arg(periodos[i].de).arg(periodos[i].a).arg(periodos[i].fechamento);
        }
        executar(QStringLiteral("INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag, No_TipoFaturamento%1) "
                                "VALUES (1, %2, %3%4)")
                     .arg(colunas)
                     .arg(codigo)
                     .arg(tipo)
                     .arg(valores));
    }

    // A person who is a customer of company 1, released for credit and
    // allowed to sign coupons.
    void cliente(int32_t codigo, const char* nome, const char* documento, int prazoDePagamento = 3,
                 const char* limite = "0")
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (%1, '%2', '%3')")
                     .arg(codigo)
                     .arg(QLatin1String(nome), QLatin1String(documento)));
        executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_Pag, No_SituacaoCredito, "
                                "Fl_CupomAssinado, Vl_Limite) VALUES (1, %1, %2, 2, 1, %3)")
                     .arg(codigo)
                     .arg(prazoDePagamento)
                     .arg(QLatin1String(limite)));
    }

    struct Cupom {
        int32_t numero;
        QDateTime emissao = dia(5);
        int32_t cliente = 0;
        const char* placa = "";
        int tpVenda = 12;
        const char* fechada = "N";
        QDateTime fechamento = dia(20);
        const char* total = "10";
        int32_t empresa = 1;
        uint8_t impressora = 1;
    };
    void cupom(const Cupom& c)
    {
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                                "Cd_Cliente, Cd_Veiculo, Tp_Venda, Fl_Fechada, Dt_Fechamento, Vl_TotalLiquido) "
                                "VALUES (%1, %2, %3, %4, %5, '%6', %7, '%8', %9, %10)")
                     .arg(QString::number(c.empresa), QString::number(c.impressora), QString::number(c.numero),
                          DialetoSql::date(c.emissao),
                          c.cliente == 0 ? QStringLiteral("Null") : QString::number(c.cliente),
                          QLatin1String(c.placa), QString::number(c.tpVenda), QLatin1String(c.fechada),
                          DialetoSql::date(c.fechamento), QLatin1String(c.total)));
    }

    // Another moment of the clock; the screen's connection is taken again so
    // its age counts from then.
    void agora(const QDateTime& momento)
    {
        sistema.FecharConexao(QStringLiteral("Tela"));
        relogio.definir(momento);
        sistema.AbrirConexao(QStringLiteral("Tela"));
    }

    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(10, 30))};
};
