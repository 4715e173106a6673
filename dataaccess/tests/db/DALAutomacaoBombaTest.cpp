/*
 * Checks the edge cases of the single pump automation row kept per company: what is stored for
 * empty, long or zero values, and what happens to the record when the row is missing. The cases
 * are functions in one table, run in turn by one test that empties the database table before each.
 * They fill the object's record, call one operation and then inspect either the cell or the
 * record.
 */
#include "BancoComCatalogo.h"

#include "DALAutomacaoBomba.h"

#include <functional>
#include <vector>

namespace {

using teste::erroDe;

class DALAutomacaoBombaTest : public BancoComDAL<DALAutomacaoBomba> {
protected:
    // The port, counter and difference flag are set away from the defaults checked below (Com1, 0
    // and true), so a reset of the record is visible.
    VOAutomacaoBomba& configuracao()
    {
        VOAutomacaoBomba& vo = dal.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_ModeloAutomacaoBombas = ModeloAutomacaoBombasCBC04;
        vo.No_PortaAutomacao = Com3;
        vo.No_ContadorAutomacaoBombas = 42;
        vo.Nm_ComputadorAutomacao = QStringLiteral("POSTO");
        vo.Ic_GerarAbastecimentoDasDiferencasDeEncerrante = false;
        return vo;
    }

    Variant coluna(const QString& nome)
    {
        // The company is fixed at 1, which is also how the company 0 case proves where its row
        // went: a row stored under 0 would not be found here.
        return ler(QStringLiteral("SELECT %1 FROM AutomacaoBomba WHERE Cd_PessoaUsuaria = 1").arg(nome), nome);
    }
};

// The row copy's stored forms and the family's answers on a missing row.
TEST_F(DALAutomacaoBombaTest, CasosDeBorda)
{
    struct Caso {
        const char* nome;
        std::function<void()> corpo;
    };
    const std::vector<Caso> casos{
        {"model none stored as Null, the property kept on a read",
         [this] {
             configuracao().Cd_ModeloAutomacaoBombas = ModeloAutomacaoBombasNenhuma;
             dal.Incluir();
             EXPECT_TRUE(coluna(QStringLiteral("Cd_ModeloAutomacaoBombas")).ehNull());
             // Both properties are changed after the insert. The counter returning to 42 proves
             // that the row was read, so the model staying at IMS02 means that a Null cell does
             // not overwrite the property.
             dal.ObVO().Cd_ModeloAutomacaoBombas = ModeloAutomacaoBombasIMS02;
             dal.ObVO().No_ContadorAutomacaoBombas = 0;
             const VOAutomacaoBomba& lido = dal.Consultar();
             EXPECT_EQ(lido.Cd_ModeloAutomacaoBombas, ModeloAutomacaoBombasIMS02);
             EXPECT_EQ(lido.No_ContadorAutomacaoBombas, 42);
         }},
        {"a 31-character computer name stored cut to 30",
         [this] {
             // Thirty C's and one X: the X marks the character that must be lost, so a cut at the
             // wrong end or length would show.
             configuracao().Nm_ComputadorAutomacao = QString(30, QLatin1Char('C')) + QLatin1Char('X');
             dal.Incluir();
             EXPECT_EQ(coluna(QStringLiteral("Nm_ComputadorAutomacao")).paraString(), QString(30, QLatin1Char('C')));
         }},
        {"company 0 stored as the user company, the record keeping 0",
         [this] {
             configuracao().Cd_PessoaUsuaria = 0;
             dal.Incluir();
             EXPECT_EQ(dal.ObVO().Cd_PessoaUsuaria, 0);
             EXPECT_EQ(coluna(QStringLiteral("No_ContadorAutomacaoBombas")).paraLong(), 42);
         }},
        {"Consultar(True) of a missing row leaves the defaults",
         [this] {
             configuracao();
             // Asking for an error on a missing row also clears the record, key included, so a
             // caller that wants to insert afterwards must fill it again.
             const Erro e = erroDe([&] { dal.Consultar(true); });
             EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
             EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(AutomacaoBomba)"));
             const VOAutomacaoBomba& vo = dal.ObVO();
             EXPECT_EQ(vo.No_PortaAutomacao, Com1);
             EXPECT_TRUE(vo.Ic_GerarAbastecimentoDasDiferencasDeEncerrante);
             EXPECT_EQ(vo.Cd_PessoaUsuaria, 0);
             EXPECT_EQ(vo.Cd_ModeloAutomacaoBombas, ModeloAutomacaoBombasNenhuma);
             EXPECT_EQ(vo.No_ContadorAutomacaoBombas, 0);
             EXPECT_TRUE(vo.Nm_ComputadorAutomacao.isEmpty());
         }},
        {"Excluir of a missing row raises nothing",
         [this] {
             configuracao();
             EXPECT_NO_THROW(dal.Excluir());
             // Unlike the failed read above, deleting a missing row leaves the record as it was
             // filled.
             EXPECT_EQ(dal.ObVO().No_ContadorAutomacaoBombas, 42);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Several cases insert company 1's row and the last two need it absent, so no case may
        // inherit a row from the one before.
        executar(QStringLiteral("DELETE FROM AutomacaoBomba"));
        c.corpo();
    }
}

}  // namespace
