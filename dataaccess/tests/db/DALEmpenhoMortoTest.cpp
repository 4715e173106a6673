/*
 * Checks that deleting a commitment is all or nothing when the process dies partway. One test body
 * plays two roles: when ehOPasso holds it only runs the deletion, otherwise it seeds the tables,
 * has that step killed at pontoItensExcluidos and counts the rows left. Both roles reach the same
 * database through EstacaoDeTeste's environment and use the key (1, 40, 'E-200').
 */
#include "BancoComCatalogo.h"
#include "LinhasDeProdutos.h"

#include "DALEmpenho.h"
#include "EstacaoDeTeste.h"
#include "PassoMorto.h"

#include <memory>

namespace {

using teste::PassoMorto;

class EmpenhoMorto : public BancoComCatalogo {
protected:
    int contar(const QString& de)
    {
        return ler(QStringLiteral("SELECT COUNT(*) AS N FROM ") + de, QStringLiteral("N")).paraLong();
    }
};

constexpr int itens = 200;

}  // namespace

// Killed after the items' delete and before the header's: the commitment
// is still there with every item, or gone with them.
TEST_F(EmpenhoMorto, ExclusaoMortaEntreOsItensEOCabecalhoDeixaOEmpenhoInteiro)
{
    const QString passo = QStringLiteral("empenho");
    if (PassoMorto::ehOPasso(passo)) {
        std::unique_ptr<EstacaoDeTeste> estacao(EstacaoDeTeste::doAmbiente());
        DALEmpenho empenho;
        empenho.setObVOSistema(&estacao->sistema);
        empenho.ObVO().Cd_PessoaUsuaria = 1;
        empenho.ObVO().Cd_Cliente = 40;
        empenho.ObVO().Id_Empenho = QStringLiteral("E-200");
        empenho.Excluir();
        FAIL() << "the step went past its point";
    }
    produtos::cadastrosBasicos(sistema.ConnectionDb());
    produtos::inserir(sistema.ConnectionDb(), produtos::produto(10, 0));
    executar(QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho) VALUES (1, 40, 'E-200')"));
    QStringList linhas;
    for (int n = 1; n <= itens; ++n)
        linhas << QStringLiteral("(1, 40, 'E-200', %1, 10, 1)").arg(n);
    executar(QStringLiteral("INSERT INTO ItemEmpenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Item, Cd_Produto, "
                            "Qt_Unidade) VALUES ")
             + linhas.join(QStringLiteral(", ")));

    const PassoMorto::Resultado r =
        PassoMorto::matar(passo, DALEmpenho::pontoItensExcluidos, EstacaoDeTeste::ambiente(banco));
    // Asserted first because a deletion that ran to its end would also leave 0 and 0, and the
    // check below would pass without any kill.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    const int cabecalhos = contar(QStringLiteral("Empenho"));
    const int restantes = contar(QStringLiteral("ItemEmpenho"));
    // A mixed state fails: one header with 0 items, or no header with 200.
    EXPECT_TRUE((cabecalhos == 1 && restantes == itens) || (cabecalhos == 0 && restantes == 0))
        << cabecalhos << " " << restantes;
}
