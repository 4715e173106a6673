#include "DALLanCcPessoa.h"

#include "DialetoSql.h"
#include "Recordset.h"
#include "ReescritaDeSaldos.h"
#include "UnidadeDoLivro.h"

DALLanCcPessoa::DALLanCcPessoa()
    : DAL("DALLanCcPessoa", "LanCcPessoa", {{{"Cd_Pessoa", "Dt_Lancamento", "No_LancamentoCcPessoa"}}},
          {"No_LancamentoCcPessoa"})
{
}

QString DALLanCcPessoa::origemDaInclusao() const
{
    return QStringLiteral("Select * From LanCcPessoa Where Cd_Pessoa = 0 and Dt_Lancamento = Null and "
                          "No_LancamentoCcPessoa = 0");
}

template <class F> void DALLanCcPessoa::emUnidade(const char* membro, F&& escrita)
{
    UnidadeDoLivro unidade(ObVOSistema(), QStringLiteral("DALLanCcPessoa.") + QLatin1String(membro),
                           DialetoSql::Livro::ContaPessoa, ObVO().Cd_Pessoa());
    escrita();
    unidade.gravar();
}

void DALLanCcPessoa::Excluir()
{
    emUnidade("Excluir", [&] { DAL::Excluir(); });
}

void DALLanCcPessoa::Alterar(bool Ic_Salvando)
{
    emUnidade("Alterar", [&] { DAL::Alterar(Ic_Salvando); });
}

void DALLanCcPessoa::Incluir()
{
    emUnidade("Incluir", [&] { DAL::Incluir(); });
}

Currency DALLanCcPessoa::saldoAnterior() const
{
    db::Recordset rs = abrir(QStringLiteral("SELECT   Vl_Saldo\rFROM     LanCcPessoa\r"
                                            "WHERE    Cd_Pessoa = %1\r         AND Dt_Lancamento < %2\r"
                                            "ORDER BY Dt_Lancamento DESC, No_LancamentoCcPessoa DESC\r%3")
                                 .arg(ObVO().Cd_Pessoa())
                                 .arg(DialetoSql::date(ObVO().Dt_Lancamento), DialetoSql::limit(1)));
    return rs.Eof() ? Currency() : rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency();
}

bool DALLanCcPessoa::AtualizaSaldo()
{
    return protegido("AtualizaSaldo", [&] {
        Currency saldo = saldoAnterior();
        db::Recordset rs = abrir(QStringLiteral("SELECT   Dt_Lancamento, No_LancamentoCcPessoa, Vl_Lancamento\r"
                                                "FROM     LanCcPessoa\r"
                                                "WHERE    Cd_Pessoa = %1\r         AND Dt_Lancamento >= %2\r"
                                                "ORDER BY Dt_Lancamento, No_LancamentoCcPessoa")
                                     .arg(ObVO().Cd_Pessoa())
                                     .arg(DialetoSql::date(ObVO().Dt_Lancamento)));
        const QString pessoa = QString::number(ObVO().Cd_Pessoa());
        const DialetoSql& d = dialeto();
        ReescritaDeSaldos reescrita(ObVOSistema(), QStringLiteral("LanCCPessoa"),
                                    {QStringLiteral("Cd_Pessoa"), QStringLiteral("Dt_Lancamento"),
                                     QStringLiteral("No_LancamentoCcPessoa")});
        for (; !rs.Eof(); rs.MoveNext()) {
            const Variant lancamento = rs.valor(QStringLiteral("Vl_Lancamento"));
            if (lancamento.ehNull())
                reescrita.enviar();
            saldo = saldo + lancamento.paraCurrency();
            // The row as read: a date with a time of day is matched too.
            const QDateTime data = rs.valor(QStringLiteral("Dt_Lancamento")).paraData();
            reescrita.reescrever({pessoa, d.comoDataHora(DialetoSql::dateTime(data)),
                                  QString::number(rs.valor(QStringLiteral("No_LancamentoCcPessoa")).paraLong())},
                                 saldo);
        }
        reescrita.enviar();
        return true;
    });
}
