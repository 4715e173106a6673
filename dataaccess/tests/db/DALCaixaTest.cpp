#include "BancoComCatalogo.h"

#include "DALCaixa.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ListaGravada.h"

namespace {

using teste::ListaGravada;

class DALCaixaTest : public BancoComDAL<DALCaixa> {
protected:
    void dados() override
    {
        pessoa(10, "MARIA");
        pessoa(11, "ANA");
        pessoa(12, "BRUNO");
        caixa(5, 10, 2, QDate(2026, 12, 17), "07:00:00");
        caixa(6, 11, 1, QDate(2026, 12, 17), "06:00:00");
        caixa(7, 12, 130, QDate(2026, 12, 16), "22:15:00");
    }

    void pessoa(int32_t codigo, const char* nome)
    {
        executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, '%2')")
                     .arg(codigo)
                     .arg(QLatin1String(nome)));
    }

    void caixa(int32_t codigo, int32_t funcionario, int sequencial, const QDate& dia, const char* hora)
    {
        executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, "
                                "Dt_Abertura, Hr_Abertura) VALUES (1, %1, %2, %3, %4, '%5')")
                     .arg(codigo)
                     .arg(funcionario)
                     .arg(sequencial)
                     .arg(DialetoSql::date(Data::civil(dia)), QLatin1String(hora)));
    }

    // Runs with the connection closed and checks the filler closed it again.
    template <class F> void comConexaoFechada(F&& f)
    {
        sistema.FecharConexao(QStringLiteral("Teste"));
        f();
        EXPECT_FALSE(aberta());
        sistema.AbrirConexao(QStringLiteral("Teste"));
    }

    ListaGravada lista;
};

TEST_F(DALCaixaTest, CarregarComboBoxPorSequencialComDataEHora)
{
    comConexaoFechada([&] { dal.CarregarComboBox(&lista); });
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "01 - 17/12/2026 06:00:00=6",
                                          "02 - 17/12/2026 07:00:00=5", "130 - 16/12/2026 22:15:00=7"}));

    dal.CarregarComboBox(&lista, QStringLiteral("WHERE Cd_Funcionario = 10"));
    EXPECT_EQ(lista.itens(), (QStringList{"SELECIONE ->=0", "02 - 17/12/2026 07:00:00=5"}));
    EXPECT_TRUE(aberta()) << "the caller's bracket stays open";
}

// The cashier's name with the whole shift number, 100 and over too.
TEST_F(DALCaixaTest, CarregarComboBox2PorNomeDoCaixaComONumeroInteiro)
{
    comConexaoFechada([&] { dal.CarregarComboBox2(&lista); });
    EXPECT_EQ(lista.itens(),
              (QStringList{"SELECIONE ->=0", "ANA-SEQ:1=6", "BRUNO-SEQ:130=7", "MARIA-SEQ:2=5"}));
}

TEST_F(DALCaixaTest, CondicaoSemLinhasDeixaAListaVazia)
{
    for (const bool segunda : {false, true}) {
        SCOPED_TRACE(segunda);
        lista.entradas = {{QStringLiteral("antigo"), 1}};
        comConexaoFechada([&] {
            if (segunda)
                dal.CarregarComboBox2(&lista, QStringLiteral("WHERE Caixa.Cd_Caixa = 99"));
            else
                dal.CarregarComboBox(&lista, QStringLiteral("WHERE Cd_Caixa = 99"));
        });
        EXPECT_TRUE(lista.entradas.empty());
    }
}

// A failing statement closes the filler's bracket and names the member.
TEST_F(DALCaixaTest, FalhaNomeiaOMembro)
{
    for (const char* membro : {"CarregarComboBox", "CarregarComboBox2"}) {
        SCOPED_TRACE(membro);
        comConexaoFechada([&] {
            const Erro e = teste::erroDe([&] {
                if (QLatin1String(membro) == QLatin1String("CarregarComboBox2"))
                    dal.CarregarComboBox2(&lista, QStringLiteral("WHERE Nao_Existe = 1"));
                else
                    dal.CarregarComboBox(&lista, QStringLiteral("WHERE Nao_Existe = 1"));
            });
            EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> DALCaixa.") + QLatin1String(membro)))
                << e.fonte().toStdString();
        });
    }
}

}  // namespace
