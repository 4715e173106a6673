#include "AbastecimentosDoDiaDeTeste.h"

#include <functional>

namespace {

using Verificacao = bool (BOFecDiario::*)(QString&);
using Fixture = AbastecimentosDoDiaDeTeste;

constexpr Verificacao sequencia = &BOFecDiario::VerificarSequenciaDeAbastecimentos;
constexpr Verificacao duplicidade = &BOFecDiario::VerificarBaixaAbastecimentoDuplicidade;
constexpr Verificacao semAbastecimento = &BOFecDiario::VerificarItemCupomFiscalCombustivelSemAbastecimentoCorrespondente;
constexpr Verificacao quantidade = &BOFecDiario::VerificarQuantidadeBaixaEAbastecimento;

// One fault (or none) put into the worked day, one check run over it with
// the text it is handed, what it answers and leaves in the text, and what its
// repairs left in the rows.
struct Caso {
    const char* caso;
    std::function<void(Fixture&)> mudar;
    Verificacao verificacao;
    const char* antes;
    bool passa;
    const char* texto;
    std::function<void(Fixture&)> conferir = [](Fixture&) {};
};

const Caso casos[] = {
    // The totaliser sequence, after the repairs.
    {"dia em ordem", [](Fixture&) {}, sequencia, "intacto", true, "intacto"},
    {"encerrante 1,5 l fora", [](Fixture& t) { t.leituraAnterior(1, 9998.5); }, sequencia, "", false,
     "Diferença de -1,5 antes do abastecimento 1 bico:1"},
    {"encerrante 1,0 l fora", [](Fixture& t) { t.leituraAnterior(1, 9999); }, sequencia, "", true, ""},
    {"virada do encerrante",
     [](Fixture& t) {
         t.leituraAnterior(3, 999900);
         t.executar(QStringLiteral("UPDATE Abastecimento SET No_EncerranteFechamento = 50 WHERE Cd_Abastecimento = 3"));
         t.executar(QStringLiteral("UPDATE Abastecimento SET No_EncerranteFechamento = 200 WHERE Cd_Abastecimento = 8"));
     },
     sequencia, "", true, ""},
    {"dois bicos depois do texto recebido",
     [](Fixture& t) {
         t.leituraAnterior(1, 9998.5);
         t.leituraAnterior(2, 20002);
     },
     sequencia, "anterior", false,
     "anterior, \rDiferença de -1,5 antes do abastecimento 1 bico:1, \rDiferença de 2,0 antes do abastecimento 2 bico:2"},
    {"sem bicos os reparos correm",
     [](Fixture& t) {
         t.executar(QStringLiteral("DELETE FROM Bomba"));
         t.executar(QStringLiteral("UPDATE Abastecimento SET Qt_Litros = 0 WHERE Cd_Abastecimento = 1"));
     },
     sequencia, "", true, "", [](Fixture& t) { EXPECT_DOUBLE_EQ(t.doAbastecimento(1, "Qt_Litros").paraDouble(), 100); }},
    {"zerado baixado por item de 30 l",
     [](Fixture& t) {
         t.abastecimentoComCodigo(9001, 3, 0, 30330);
         t.item(1, 20, 10, 30, 9001);
     },
     sequencia, "", true, "", [](Fixture& t) { EXPECT_DOUBLE_EQ(t.doAbastecimento(9001, "Qt_Litros").paraDouble(), 30); }},
    {"zerado corrigido mesmo com diferenca",
     [](Fixture& t) {
         t.abastecimentoComCodigo(9001, 3, 0, 30340);
         t.item(1, 20, 10, 30, 9001);
     },
     sequencia, "", false, "Diferença de -10,0 antes do abastecimento 9.001 bico:3",
     [](Fixture& t) { EXPECT_DOUBLE_EQ(t.doAbastecimento(9001, "Qt_Litros").paraDouble(), 30); }},
    {"digitado 5 l fora reescrito",
     [](Fixture& t) {
         t.executar(QStringLiteral("UPDATE Abastecimento SET Tp_OrigemRegistro = 3, No_EncerranteFechamento = 10255 "
                                   "WHERE Cd_Abastecimento = 4"));
     },
     sequencia, "", true, "",
     [](Fixture& t) {
         EXPECT_DOUBLE_EQ(t.doAbastecimento(4, "No_EncerranteFechamento").paraDouble(), 10250);
         EXPECT_DOUBLE_EQ(t.doBico(1, "No_UltEncerrante").paraDouble(), 10500);
         EXPECT_DOUBLE_EQ(t.doBico(1, "No_UltEncerranteAutomacao").paraDouble(), 10500);
     }},
    {"ultimo digitado 1 l fora mantido",
     [](Fixture& t) {
         t.executar(QStringLiteral("UPDATE Abastecimento SET Tp_OrigemRegistro = 3, No_EncerranteFechamento = 10501 "
                                   "WHERE Cd_Abastecimento = 6"));
     },
     sequencia, "", true, "",
     [](Fixture& t) {
         EXPECT_DOUBLE_EQ(t.doAbastecimento(6, "No_EncerranteFechamento").paraDouble(), 10501);
         EXPECT_DOUBLE_EQ(t.doBico(1, "No_UltEncerrante").paraDouble(), 10501);
         EXPECT_DOUBLE_EQ(t.doBico(1, "No_UltEncerranteAutomacao").paraDouble(), 10501);
     }},
    {"primeiro digitado nunca reescrito",
     [](Fixture& t) {
         t.leituraAnterior(1, 9990);
         t.executar(QStringLiteral("UPDATE Abastecimento SET Tp_OrigemRegistro = 3 WHERE Cd_Abastecimento = 1"));
     },
     sequencia, "", false, "Diferença de -10,0 antes do abastecimento 1 bico:1",
     [](Fixture& t) { EXPECT_DOUBLE_EQ(t.doAbastecimento(1, "No_EncerranteFechamento").paraDouble(), 10100); }},

    // Dispensings written off twice, after shop items lost their codes.
    {"cada abastecimento baixado uma vez", [](Fixture&) {}, duplicidade, "intacto", true, "intacto"},
    {"abastecimento baixado duas vezes",
     [](Fixture& t) { t.executar(QStringLiteral("UPDATE ItemCupomFiscal SET Cd_Abastecimento = 1 WHERE No_Item = 3")); },
     duplicidade, "", false, "O abastecimento :1 foi baixado em duplicidade, solicite orientação ao suporte técnico."},
    {"dia anterior achado de novo, dia seguinte nao",
     [](Fixture& t) {
         t.cupom(2, 15);
         t.item(2, 1, 10, 20, 1234, 15);
         t.item(2, 2, 10, 20, 1234, 15);
         t.cupom(3, 32);
         t.item(3, 1, 10, 20, 4321, 32);
         t.item(3, 2, 10, 20, 4321, 32);
     },
     duplicidade, "anterior", false,
     "anterior\rO abastecimento :1.234 foi baixado em duplicidade, solicite orientação ao suporte técnico."},
    {"item de loja perde o codigo", [](Fixture& t) { t.item(1, 20, 20, 1, 1); }, duplicidade, "", true, "",
     [](Fixture& t) { EXPECT_TRUE(t.doItem(1, 20, "Cd_Abastecimento").ehNull()); }},
    {"produto ate 5 mantem o codigo",
     [](Fixture& t) {
         t.executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, "
                                   "No_Tipo, Cd_GrupoProduto) VALUES (1, 5, 'BICO', 0, 1, 1)"));
         t.item(1, 20, 5, 1, 1);
     },
     duplicidade, "", false, "O abastecimento :1 foi baixado em duplicidade, solicite orientação ao suporte técnico.",
     [](Fixture& t) { EXPECT_EQ(t.doItem(1, 20, "Cd_Abastecimento").paraLong(), 1); }},

    // Fuel items without their dispensing.
    {"todo item com seu abastecimento", [](Fixture&) {}, semAbastecimento, "intacto", true, "intacto"},
    {"item de combustivel sem codigo",
     [](Fixture& t) {
         t.executar(QStringLiteral("UPDATE ItemCupomFiscal SET Cd_Abastecimento = NULL WHERE No_Item = 2"));
     },
     semAbastecimento, "", false, "Item de combustível sem abastecimento correspondente, abastecimento:."},
    {"codigo que nao existe depois do texto recebido",
     [](Fixture& t) {
         t.executar(QStringLiteral("UPDATE ItemCupomFiscal SET Cd_Abastecimento = 12345 WHERE No_Item = 2"));
     },
     semAbastecimento, "anterior", false,
     "anterior\rItem de combustível sem abastecimento correspondente, abastecimento:12.345."},
    {"item de loja sem codigo", [](Fixture& t) { t.item(1, 20, 20, 2, 0); }, semAbastecimento, "", true, ""},
    {"item cancelado de cupom vivo", [](Fixture& t) { t.cancelarItem(1, 2); }, semAbastecimento, "", true, ""},
    {"cupom de combustivel cancelado",
     [](Fixture& t) {
         t.cupom(2);
         t.item(2, 1, 10, 30, 0);
         t.item(2, 2, 10, 20, 0);
         t.cancelarCupom(2);
     },
     semAbastecimento, "", true, ""},

    // Items that wrote off more than their dispensing delivered.
    {"cada item dentro do seu abastecimento", [](Fixture&) {}, quantidade, "intacto", true, "intacto"},
    {"21,0 contra 20,0 l",
     [](Fixture& t) {
         t.abastecimentoComCodigo(1234, 3, 20, 30320);
         t.item(1, 20, 10, 21, 1234);
     },
     quantidade, "", true, ""},
    {"21,5 contra 20,0 l depois do texto recebido",
     [](Fixture& t) {
         t.abastecimentoComCodigo(1234, 3, 20, 30320);
         t.item(1, 20, 10, 21.5, 1234);
     },
     quantidade, "anterior", false,
     "anterior\rEncontrado divergência baixa do abastecimento:1234, quantidade do abastecimento:20,0 quantidade "
     "baixado:21,5;"},
    {"15,0 contra 20,0 l",
     [](Fixture& t) {
         t.abastecimentoComCodigo(1234, 3, 20, 30320);
         t.item(1, 20, 10, 15, 1234);
     },
     quantidade, "", true, ""},
};

void PrintTo(const Caso& c, std::ostream* saida) { *saida << c.caso; }

class ConferenciaDosAbastecimentosTest : public AbastecimentosDoDiaDeTeste, public testing::WithParamInterface<Caso> {};

TEST_P(ConferenciaDosAbastecimentosTest, RelataEReparaODia)
{
    const Caso& c = GetParam();
    SCOPED_TRACE(c.caso);
    c.mudar(*this);
    QString texto = QString::fromUtf8(c.antes);
    EXPECT_EQ((fechamento.*c.verificacao)(texto), c.passa);
    EXPECT_EQ(texto, QString::fromUtf8(c.texto));
    c.conferir(*this);
}

INSTANTIATE_TEST_SUITE_P(Casos, ConferenciaDosAbastecimentosTest, testing::ValuesIn(casos),
                         [](const testing::TestParamInfo<Caso>& i) { return "caso" + std::to_string(i.index); });

}  // namespace
