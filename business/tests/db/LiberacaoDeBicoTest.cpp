/*
 * Exercises the two steps of releasing a pump nozzle: the check of employee, vehicle and customer,
 * and the authorisation written to the nozzle's row. `SetUp` stores one nozzle, employee, customer
 * and vehicle that pass both steps; the tests then spoil the stored rows with SQL and make a new
 * `BOBomba` to act on them. A refusal on credit grounds comes back as false with its words in
 * `resultado`, while a wrong password, a nozzle in the wrong state or an invalid or unknown one
 * raises an `Erro`.
 */
#include "ClientesEVeiculos.h"

#include "../../../dataaccess/tests/db/LinhasDoPatio.h"
#include "BOBomba.h"
#include "ErroLancado.h"
#include "VOUsuario.h"

#include <functional>

namespace {

using teste::erroDe;

// Raised when the nozzle's state forbids the release; an invalid nozzle record gives `Validacao`
// and an unknown nozzle `RegistroNaoEncontrado` instead.
constexpr int32_t naoLiberavel = ErroNumero::hr(0x800405F8);
constexpr uint8_t bico = 3;
constexpr int32_t funcionario = 8;
const QString senha = QStringLiteral("1234");

// Nozzle 3 of company 1 selling product 10 at 5.00, released by employee 8
// (password "1234") for customer 7's vehicle ABC1234.
class LiberacaoDeBicoTest : public ClientesEVeiculos {
protected:
    void SetUp() override
    {
        ClientesEVeiculos::SetUp();
        // A skip in the base's `SetUp` only returns from that function, so without this test the
        // inserts below would still run.
        if (IsSkipped())
            return;
        const patio::Executar exec = [this](const QString& sql) { executar(sql); };
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, 10, 'GASOLINA', 5)"));
        patio::bomba(exec, {.codigo = bico, .endereco = "43", .computador = "CAIXA1"});
        // Neither this update nor the SELECT in `coluna` has a WHERE: both count on nozzle 3 being
        // the only row of Bomba.
        executar(QStringLiteral("UPDATE Bomba SET Cd_Produto = 10, Cd_AltPreco = 1, "
                                "No_TipoControleResponsabilidade = 2"));
        patio::funcionario(exec, funcionario, "ANA", 1);
        // Used only to turn the plain password into the stored form: setting `Ds_Senha` fills
        // `Ds_CriptoSenha`, which then goes to every row of Usuario.
        VOUsuario digerida;
        digerida.setDs_Senha(senha);
        executar(QStringLiteral("UPDATE Usuario SET Ds_CriptoSenha = '%1'").arg(digerida.Ds_CriptoSenha));
        cliente(7, "Transportes Lima", "11.222.333/0001-81");
        veiculo("ABC1234", 2, "0");
    }

    // The vehicle always belongs to customer 7. The tests use situation 2 for one that may buy and
    // 3 for a blocked one, and a limit of 0 sets no cap: with 450.00 already used, sales still
    // pass.
    void veiculo(const char* placa, int situacao, const char* limite)
    {
        executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                                "Fl_AbastecerSomento1VezDia, Vl_Limite) VALUES (1, '%1', 7, %2, 0, %3)")
                     .arg(QLatin1String(placa), QString::number(situacao), QLatin1String(limite)));
    }

    // The check the release process picks for the payment type.
    bool liberado(BOBomba& bomba, TipoPagamentoEnum tipo, const QString& placa, const Currency& valor,
                  QString& resultado, int32_t hodometro = 0)
    {
        // Only credit takes the first check; cash, card and cheque share the second. Both members
        // have the same signature, so one call through the pointer serves either.
        const auto verificar = tipo == PagamentoCredito ? &BOBomba::AbastecimentoLiberadoVendaCredito
                                                        : &BOBomba::AbastecimentoLiberadoDinheiroOuCartao;
        return (bomba.*verificar)(bico, funcionario, senha, 5, placa, valor, hodometro, resultado);
    }

    // The fixed values come back in the assertions on the row: 5 in `Cd_Caixa`, the plate in
    // `Cd_Veiculo`, 50 in `Vl_Abastecimento` and 12345 in `No_Hodometro`. Change them together.
    bool autorizar(BOBomba& bomba, TipoPagamentoEnum tipo)
    {
        return bomba.AutorizarAbastecimento(bico, 5, QStringLiteral("ABC1234"), QStringLiteral("CMC7"), tipo,
                                            VencimentoAVista, true, Currency::deInteiro(50), Currency::deInteiro(2),
                                            12345);
    }

    Variant coluna(const char* nome)
    {
        return ler(QStringLiteral("SELECT %1 AS v FROM Bomba").arg(QLatin1String(nome)));
    }

    // A fresh nozzle object, as the release process makes one per release.
    std::unique_ptr<BOBomba> novaBomba()
    {
        auto bomba = std::make_unique<BOBomba>();
        bomba->setObBOSistema(&sistema);
        return bomba;
    }
};

// A value of `De_Status` and what `AutorizarAbastecimento` does with it. Being released and having
// a request stored are separate outcomes, hence two fields.
struct Estado {
    const char* letra;
    const char* recusa;  // nullptr: released
    bool pedido;         // the authorisation request stored
};

// Runs the ten states under four payment types, 40 rounds in all, to show that the type is stored
// but never changes what the state decides.
TEST_F(LiberacaoDeBicoTest, EstadoDoBicoPorTipoDePagamento)
{
    // Only a capital "B" stores a request. The lower-case "b" behaves like the unknown "X" and the
    // blank state, so the comparison must stay case-sensitive.
    const Estado estados[] = {
        {"B", nullptr, true},
        {"L", "Nao e possivel liberar, bico nao esta bloqueado", false},
        {"P", "Bico está pronta para abastecer, provavelmente foi liberada anteriormente", false},
        {"F", "Problemas no bico", false},
        {"C", "Bico está concluindo o abastecimento anterior", false},
        {"A", "Bico está abastecendo", false},
        {"E", "Bico está em espera", false},
        {"X", nullptr, false},
        {"b", nullptr, false},
        {"", nullptr, false},
    };
    for (const TipoPagamentoEnum tipo : {PagamentoDinheiro, PagamentoCartao, PagamentoCredito, PagamentoCheque}) {
        for (const Estado& e : estados) {
            SCOPED_TRACE(QStringLiteral("tipo %1 estado '%2'").arg(tipo).arg(QLatin1String(e.letra)).toStdString());
            // Undoes the round before: a released one leaves till 5 and a payment type in the row,
            // which would make the checks after a refusal fail.
            executar(QStringLiteral("UPDATE Bomba SET De_Status = '%1', Cd_Caixa = Null, Cd_Veiculo = Null, "
                                    "No_TipoPagamento = 0, Fl_AutorizarAbastecimento = 0, No_Hodometro = 0")
                         .arg(QLatin1String(e.letra)));
            auto bomba = novaBomba();
            QString resultado;
            // Passes for all ten letters, so this check does not look at the nozzle's state; only
            // the authorisation below does.
            ASSERT_TRUE(liberado(*bomba, tipo, QStringLiteral("ABC1234"), Currency::deInteiro(50), resultado));
            if (e.recusa) {
                const Erro erro = erroDe([&] { autorizar(*bomba, tipo); });
                EXPECT_EQ(erro.numero(), naoLiberavel);
                EXPECT_EQ(erro.descricao(), QString::fromUtf8(e.recusa));
                EXPECT_TRUE(erro.fonte().endsWith(QStringLiteral(" -> BOBomba.AutorizarAbastecimento")));
                // A refusal must come before any write, so the till and the payment type still
                // hold their reset values.
                EXPECT_TRUE(coluna("Cd_Caixa").ehNull());
                EXPECT_EQ(coluna("No_TipoPagamento").paraLong(), 0);
                continue;
            }
            EXPECT_TRUE(autorizar(*bomba, tipo));
            // With "X", "b" or a blank state the call returns true and stores till, vehicle,
            // amount and odometer, yet the request flag stays at 0.
            EXPECT_EQ(coluna("Fl_AutorizarAbastecimento").paraBoolean(), e.pedido);
            EXPECT_EQ(coluna("Cd_Caixa").paraLong(), 5);
            EXPECT_EQ(coluna("No_TipoPagamento").paraLong(), tipo);
            EXPECT_EQ(coluna("Cd_Veiculo").paraString(), QStringLiteral("ABC1234"));
            EXPECT_EQ(coluna("Vl_Abastecimento").paraCurrency(), Currency::deInteiro(50));
            EXPECT_EQ(coluna("No_Hodometro").paraLong(), 12345);
        }
    }
}

// A blocked nozzle whose own record fails validation, or a number with no
// nozzle, is not released and keeps its row.
TEST_F(LiberacaoDeBicoTest, BicoInvalidoOuInexistenteNaoELiberado)
{
    executar(QStringLiteral("UPDATE Bomba SET De_Status = 'B', Fl_AutorizarAbastecimento = 0"));
    // The state "B" alone would allow the release; the zero price is what makes the nozzle's
    // record invalid.
    executar(QStringLiteral("UPDATE Produto SET Vl_Preco = 0"));
    auto bomba = novaBomba();
    int alterados = 0;
    // Counts the announcements of a changed record; a failed validation must make none.
    QObject::connect(bomba.get(), &EventosDeRegistro::RegistroAlterado, [&] { ++alterados; });
    EXPECT_EQ(erroDe([&] { autorizar(*bomba, PagamentoDinheiro); }).numero(), ErroNumero::Validacao);
    EXPECT_EQ(alterados, 0);
    EXPECT_FALSE(coluna("Fl_AutorizarAbastecimento").paraBoolean());

    executar(QStringLiteral("UPDATE Produto SET Vl_Preco = 5"));
    const Erro semBico = erroDe([&] {
        novaBomba()->AutorizarAbastecimento(9, 5, {}, {}, PagamentoDinheiro, VencimentoAVista, false, Currency(),
                                            Currency(), 0);
    });
    EXPECT_EQ(semBico.numero(), ErroNumero::RegistroNaoEncontrado);

    // The old object takes its signal connection with it, so the new one has to be connected
    // again. The row is still in state "B", and the count goes from 0 to 1.
    bomba = novaBomba();
    QObject::connect(bomba.get(), &EventosDeRegistro::RegistroAlterado, [&] { ++alterados; });
    EXPECT_TRUE(autorizar(*bomba, PagamentoDinheiro));
    EXPECT_EQ(alterados, 1);
}

// False is kept for a refusal that `resultado` explains, so a wrong password has to raise an error
// and leave that text empty.
TEST_F(LiberacaoDeBicoTest, SenhaErradaEhErroNuncaFalso)
{
    for (const TipoPagamentoEnum tipo : {PagamentoDinheiro, PagamentoCredito}) {
        auto bomba = novaBomba();
        QString resultado;
        // Chosen here again because `liberado` always sends the right password.
        const auto verificar = tipo == PagamentoCredito ? &BOBomba::AbastecimentoLiberadoVendaCredito
                                                        : &BOBomba::AbastecimentoLiberadoDinheiroOuCartao;
        const Erro e = erroDe([&] {
            (bomba.get()->*verificar)(bico, funcionario, QStringLiteral("9999"), 5, QStringLiteral("ABC1234"),
                                      Currency(), 0, resultado);
        });
        EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
        // Both checks report the same inner member as the source, whichever of the two was called.
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOBomba.AbastecimentoLiberado")));
        EXPECT_TRUE(resultado.isEmpty());
    }
}

TEST_F(LiberacaoDeBicoTest, CreditoDoVeiculoEDoCliente)
{
    struct Caso {
        const char* nome;
        // Runs after the common reset, so it holds only what sets the case apart.
        std::function<void()> preparar;
        const char* placa;
        const char* valor;
        int32_t hodometro;
        // Text already in `resultado` before the call. The check adds to it after a comma and does
        // not replace it.
        const char* antes;
        bool liberado;
        // Not a sign of refusal by itself: "L.VEÍCULO:50,00" is written both when 60 is refused
        // and when 50 passes, so only the returned value decides.
        const char* resultado;
    };
    const Caso casos[] = {
        {"sem cadastro", [] {}, "ZZZ0000", "10", 0, "", false, "VEÍCULO NAO CADASTRADO"},
        {"sem cadastro com texto", [] {}, "ZZZ0000", "10", 0, "ANTES", false, "ANTES, VEÍCULO NAO CADASTRADO"},
        {"veiculo bloqueado", [this] { executar(QStringLiteral("UPDATE Veiculo SET No_SituacaoCredito = 3")); },
         "ABC1234", "10", 0, "", false, "VEÍCULO NAO ESTÁ LIBERADO"},
        // Limit 500 of which 450 is used: 60 is refused, 50 goes on.
        {"limite do veiculo curto", [this] { executar(QStringLiteral("UPDATE Veiculo SET Vl_Limite = 500")); },
         "ABC1234", "60", 0, "", false, "L.VEÍCULO:50,00"},
        {"limite do veiculo justo", [this] { executar(QStringLiteral("UPDATE Veiculo SET Vl_Limite = 500")); },
         "ABC1234", "50", 0, "", true, "L.VEÍCULO:50,00"},
        {"cliente bloqueado", [this] { executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = 3")); },
         "ABC1234", "10", 0, "", false, "CLIENTE NAO ESTÁ LIBERADO"},
        {"sem cliente", [this] { executar(QStringLiteral("UPDATE Veiculo SET Cd_Cliente = 99")); }, "ABC1234", "10",
         0, "", false, "CLIENTE NÃO CADASTRADO"},
        {"cupom assinado proibido", [this] { executar(QStringLiteral("UPDATE Cliente SET Fl_CupomAssinado = 0")); },
         "ABC1234", "10", 0, "", false, "VENDA A CREDITO NÃO LIBERADA"},
        // With a limit that covers it, neither the odometer nor the note counts.
        {"limite do cliente",
         [this] {
             // 800 less the 450.00 already used gives the 350,00 in the text; the 10.00 being
             // asked for is not taken off.
             executar(QStringLiteral("UPDATE Cliente SET Vl_Limite = 800, Ic_ExigirHodometroNaVenda = 1, "
                                     "Nm_InfFreAba = 'SO DIESEL'"));
         },
         "ABC1234", "10", 0, "", true, "L.CLIENTE:350,00"},
        {"hodometro 1",
         [this] { executar(QStringLiteral("UPDATE Cliente SET Ic_ExigirHodometroNaVenda = 1")); }, "ABC1234", "10", 1,
         "", false, "É obrigatório informar hodometro"},
        {"hodometro 2 e notas",
         [this] {
             // Odometer 2 passes under the same setting that refuses 1. With no limit in play the
             // notes are shown, the vehicle's before the customer's.
             executar(QStringLiteral("UPDATE Cliente SET Ic_ExigirHodometroNaVenda = 1, Nm_InfFreAba = 'SO DIESEL'"));
             executar(QStringLiteral("UPDATE Veiculo SET Nm_InfFreAba = 'CONFERIR PLACA'"));
         },
         "ABC1234", "10", 2, "", true, "CONFERIR PLACA, SO DIESEL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // These two updates restore every column that a `preparar` above changes. A new case
        // touching another column needs it reset here too, or it leaks into the cases after it.
        executar(QStringLiteral("UPDATE Veiculo SET No_SituacaoCredito = 2, Vl_Limite = 0, Cd_Cliente = 7, "
                                "Nm_InfFreAba = Null"));
        executar(QStringLiteral("UPDATE Cliente SET No_SituacaoCredito = 2, Vl_Limite = 0, Fl_CupomAssinado = 1, "
                                "Ic_ExigirHodometroNaVenda = 0, Nm_InfFreAba = Null"));
        // Replaced each time so that the credit used is exactly 450.00 in every case.
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        cupom({.numero = 1, .cliente = 7, .placa = "ABC1234", .total = "450"});
        c.preparar();
        auto bomba = novaBomba();
        QString resultado = QLatin1String(c.antes);
        EXPECT_EQ(liberado(*bomba, PagamentoCredito, QLatin1String(c.placa), dinheiro(c.valor), resultado,
                           c.hodometro),
                  c.liberado);
        EXPECT_EQ(resultado, QString::fromUtf8(c.resultado));
    }
}

}  // namespace
