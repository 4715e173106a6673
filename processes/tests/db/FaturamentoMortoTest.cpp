#include "FaturamentoDeTeste.h"

#include "BOContaAReceber.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"

#include <cstring>

namespace {

// Customer 7 passes his own validation (a company of Santos with its
// district, postcode and state registration) and is blocked automatically;
// his two pending coupons fell due on 01/03, so the receivable that bills
// them blocks him (01/03 plus 3 days is before today).
class FaturamentoMortoTest : public FaturamentoDeTeste {
protected:
    void preparar() override
    {
        FaturamentoDeTeste::preparar();
        for (const char* sql :
             {"INSERT INTO Bairro (Cd_Bairro, Nm_Bairro, Cd_Cidade) VALUES (100, 'Gonzaga', 10)",
              "UPDATE Pessoa SET No_TipoPessoa = 2, Cd_IEstRg = '110042490114', Cd_Bairro = 100, Cd_Ep = '11060-000' "
              "WHERE Cd_Pessoa = 7",
              "UPDATE Cliente SET Fl_BloqAutCredito = 1, Cd_UF = 35, Cd_Cidade = 10 WHERE Cd_Cliente = 7"})
            executar(QString::fromUtf8(sql));
        pendente({.numero = 1, .total = "60", .vencimento = dia(1)});
        pendente({.numero = 2, .total = "40", .vencimento = dia(1)});
    }

    static int32_t faturar(BPFaturamento& f) { return f.Faturar(7, dia(4), dia(1), Tp_ImpNfEnumNao, 5, dinheiro("100")); }

    // The customer's credit situation, the receivables and the coupons still
    // pending, as one line.
    QString estado()
    {
        return QStringLiteral("cliente %1, contas %2, pendentes %3")
            .arg(contar(QStringLiteral("SELECT No_SituacaoCredito AS v FROM Cliente WHERE Cd_Cliente = 7")))
            .arg(contar(QStringLiteral("SELECT COUNT(*) AS v FROM ContaAReceber")))
            .arg(contar(QStringLiteral("SELECT COUNT(*) AS v FROM CupomFiscal WHERE FL_Fechada = 'N'")));
    }
};

// Killed once the receivable's validation wrote the customer's block and
// before the receivable's row: nothing of the billing stays, and billing
// again makes it whole.
TEST_F(FaturamentoMortoTest, MortoDepoisDoBloqueioNaoDeixaNada)
{
    const QString passo = QStringLiteral("faturamento-que-bloqueia");
    if (teste::PassoMorto::ehOPasso(passo)) {
        BOSistema outra;
        abrirNoOutroProcesso(outra);
        lerEmpresa(outra);
        BPFaturamento f;
        f.setObBOSistema(&outra);
        faturar(f);
        FAIL() << "the step went past its point";
    }
    const QString antes = QStringLiteral("cliente 2, contas 0, pendentes 2");
    ASSERT_EQ(estado(), antes);
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, BOContaAReceber::pontoClienteBloqueado, teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(estado(), antes);

    // The same billing here, looked at on its own connection at that point.
    QString noPonto;
    PontoDeParada::instalarAcao([&](const char* ponto) {
        if (std::strcmp(ponto, BOContaAReceber::pontoClienteBloqueado) == 0)
            noPonto = estado();
    });
    const int32_t conta = faturar(faturamento);
    PontoDeParada::instalarAcao({});
    EXPECT_EQ(noPonto, QStringLiteral("cliente 3, contas 0, pendentes 2"));
    ASSERT_NE(conta, 0);
    EXPECT_EQ(estado(), QStringLiteral("cliente 3, contas 1, pendentes 0"));
    EXPECT_EQ(cuponsDaConta(conta), QList<int32_t>({1, 2}));
    EXPECT_EQ(daConta(conta, "Dt_BloqueioCredito").paraData(), dia(4));
}

}  // namespace
