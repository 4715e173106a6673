#include "BancoDoNegocio.h"

#include "BOEmpresaUsuaria.h"
#include "Data.h"
#include "DiaFechado.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "LoteDeGravacao.h"
#include "VOEmpresaUsuaria.h"

namespace {

using teste::erroDe;

const QDateTime dia16 = Data::civil(QDate(2026, 12, 16));
const QDateTime dia17 = Data::civil(QDate(2026, 12, 17));
const QString recusa = QStringLiteral("O movimento desse dia foi fechado, operação não permitida.");

class DiaFechadoTest : public BancoDoNegocio {
protected:
    void preparar() override { empresaNo(sistema); }

    static void empresaNo(BOSistema& s)
    {
        s.ObBOEmpresaUsuaria().setObBOSistema(&s);
        s.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        s.ObBOEmpresaUsuaria().Consultar();
    }
    void fecharDia(const QDateTime& dia)
    {
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(dia)));
    }
    // The description of the refusal the check must raise.
    static QString recusaDe(BOSistema& s, const QDateTime& dia)
    {
        return erroDe([&] { DiaFechado::recusar(s, "BOTeste", dia); }).descricao();
    }
};

// Up to the last closed day, its time of day compared as the caller gives
// it; the company row is read again at every check.
TEST_F(DiaFechadoTest, RecusaAteOUltimoDiaFechado)
{
    const struct {
        QDateTime fechado;
        QDateTime dia;
        bool recusado;
    } casos[] = {
        {dia17, dia17, true},
        {dia17, Data::civil(QDate(2026, 12, 16), QTime(23, 59)), true},
        {dia17, Data::civil(QDate(2026, 12, 17), QTime(0, 0, 1)), false},
        {dia16, dia17, false},
        {dia17, Data::civil(QDate(2026, 12, 18)), false},
        {Data::zero(), dia16, false},
        {Data::zero(), Data::zero(), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fechado.toString(Qt::ISODate).toStdString() << " / "
                                        << c.dia.toString(Qt::ISODate).toStdString());
        fecharDia(c.fechado);
        if (!c.recusado) {
            EXPECT_NO_THROW(DiaFechado::recusar(sistema, "BOTeste", c.dia));
            continue;
        }
        const Erro e = erroDe([&] { DiaFechado::recusar(sistema, "BOTeste", c.dia); });
        EXPECT_EQ(e.numero(), ErroNumero::Validacao);
        EXPECT_EQ(e.descricao(), recusa);
        EXPECT_EQ(e.fonte(), QStringLiteral(" -> BOTeste.Validar, "));
    }
}

// Inside a batch the closed day is read at the first check and held: a day
// closed meanwhile is seen only after the batch, each date is still checked
// against the held day, and another station's system object reads again.
TEST_F(DiaFechadoTest, LoteLeOFechamentoUmaVez)
{
    fecharDia(dia16);
    BOSistema& outra = estacao();
    empresaNo(outra);
    {
        LoteDeGravacao lote(sistema);
        EXPECT_NO_THROW(DiaFechado::recusar(sistema, "BOTeste", dia17));
        fecharDia(dia17);
        EXPECT_NO_THROW(DiaFechado::recusar(sistema, "BOTeste", dia17)) << "the day read first is held";
        EXPECT_EQ(recusaDe(sistema, dia16), recusa);
        EXPECT_EQ(recusaDe(outra, dia17), recusa);
    }
    EXPECT_EQ(recusaDe(sistema, dia17), recusa);
}

// Only the closed day is read at each check; a company code with no row is
// still refused as the company's full read refuses it.
TEST_F(DiaFechadoTest, EmpresaSemLinhaRecusadaComoNaConsulta)
{
    sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(99);
    const Erro consulta = erroDe([&] { sistema.ObBOEmpresaUsuaria().Consultar(false); });
    const Erro guarda = erroDe([&] { DiaFechado::recusar(sistema, "BOTeste", dia17); });
    EXPECT_EQ(consulta.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(guarda.numero(), consulta.numero());
    EXPECT_EQ(guarda.descricao(), consulta.descricao());
}

}  // namespace
