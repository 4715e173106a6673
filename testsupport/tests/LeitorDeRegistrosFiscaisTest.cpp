#include "LeitorDeRegistrosFiscais.h"

#include <gtest/gtest.h>

#include <stdexcept>

using teste::CampoDeLeiaute;
using teste::LeitorDeRegistrosFiscais;
using teste::TipoDeCampo;

namespace {

// A line of the type whose every field holds a legal value of its kind.
QString linhaValida(const QString& tipo)
{
    QString linha;
    for (const CampoDeLeiaute& c : LeitorDeRegistrosFiscais::leiaute(tipo)) {
        switch (c.tipo) {
        case TipoDeCampo::Constante: linha += c.constante; break;
        case TipoDeCampo::Digitos:
        case TipoDeCampo::Valor: linha += QString(c.largura, QLatin1Char('7')); break;
        case TipoDeCampo::Texto: linha += QStringLiteral("x").leftJustified(c.largura); break;
        case TipoDeCampo::Data: linha += QStringLiteral("20240229"); break;
        case TipoDeCampo::MesAno: linha += QStringLiteral("022024"); break;
        }
    }
    return linha;
}

// The line with the field's characters replaced, blanks after a short value.
QString comCampo(const QString& tipo, const QString& campo, const QString& valor)
{
    QString linha = linhaValida(tipo);
    for (const CampoDeLeiaute& c : LeitorDeRegistrosFiscais::leiaute(tipo))
        if (c.nome == campo)
            return linha.replace(c.inicio - 1, c.largura, valor.leftJustified(c.largura));
    ADD_FAILURE() << "sem o campo " << campo.toStdString();
    return linha;
}

// The reader's refusal of the line, or a failure when it takes it.
QString recusa(const QString& linha)
{
    try {
        LeitorDeRegistrosFiscais::ler(linha);
    } catch (const std::invalid_argument& e) {
        return QString::fromStdString(e.what());
    }
    ADD_FAILURE() << "aceitou \"" << linha.toStdString() << "\"";
    return {};
}

}  // namespace

TEST(LeitorDeRegistrosFiscais, CadaRegistroTemSeuComprimento)
{
    const struct {
        const char* tipo;
        int comprimento;
    } casos[] = {{"60M", 126}, {"60A", 126}, {"60D", 126}, {"60I", 126}, {"60R", 126}, {"50", 126},
                 {"53", 126},  {"54", 126},  {"74", 126},  {"75", 126},  {"88C", 111}, {"88D", 133},
                 {"88E", 126}, {"88Q", 114}, {"88T", 134}};
    for (const auto& caso : casos) {
        const QString tipo = QLatin1String(caso.tipo);
        SCOPED_TRACE(caso.tipo);
        EXPECT_EQ(LeitorDeRegistrosFiscais::comprimento(tipo), caso.comprimento);
        const QString linha = linhaValida(tipo);
        EXPECT_EQ(LeitorDeRegistrosFiscais::ler(linha).tipo(), tipo);
        EXPECT_NE(recusa(linha.chopped(1)).indexOf(QStringLiteral("não %1").arg(caso.comprimento)), -1);
        EXPECT_NE(recusa(linha + QLatin1Char(' ')).indexOf(QStringLiteral("não %1").arg(caso.comprimento)), -1);
    }
}

TEST(LeitorDeRegistrosFiscais, RecusaUmCampoForaDoSeuTipo)
{
    const struct {
        const char* tipo;
        const char* campo;
        const char* valor;
        const char* motivo;
    } casos[] = {
        {"60M", "CupomInicial", "0015 0", "só dígitos"},
        {"54", "Cst", "06 ", "só dígitos"},
        {"88T", "CnpjDoTransportador", "1234567890123X", "só dígitos"},
        {"60M", "Data", "20260231", "não é uma data"},
        {"88D", "DataDeSaida", "20241301", "não é uma data"},
        {"50", "Data", "2024031 ", "não é uma data"},
        {"60R", "MesAno", "132026", "não é um mês"},
        {"60M", "Modelo", "2E", "deveria ser \"2D\""},
        {"60M", "Brancos", "x                                    ", "deveria ser"},
        {"88C", "Valor2", "000000000001", "deveria ser"},
        {"60D", "Quantidade", "00000-0012123", "não é um valor"},
        {"60I", "Icms", "0000000 6017", "não é um valor"},
        {"75", "Descricao", "GASOLINA\tCOMUM", "caractere de controle"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.tipo) + " " + caso.campo);
        const QString tipo = QLatin1String(caso.tipo);
        const QString campo = QLatin1String(caso.campo);
        const QString motivo = recusa(comCampo(tipo, campo, QLatin1String(caso.valor)));
        EXPECT_NE(motivo.indexOf(QStringLiteral("registro %1, campo %2").arg(tipo, campo)), -1) << motivo.toStdString();
        EXPECT_NE(motivo.indexOf(QString::fromUtf8(caso.motivo)), -1) << motivo.toStdString();
    }
}

TEST(LeitorDeRegistrosFiscais, RecusaUmTipoDesconhecido)
{
    EXPECT_NE(recusa(QStringLiteral("60X") + QString(123, QLatin1Char(' '))).indexOf(QStringLiteral("desconhecido")),
              -1);
    EXPECT_NE(recusa(QString()).indexOf(QStringLiteral("desconhecido")), -1);
}

TEST(LeitorDeRegistrosFiscais, DaCadaCampoPeloNome)
{
    const QString linha = QStringLiteral("60M20260315") + QStringLiteral("BE0123456789").leftJustified(20)
                          + QStringLiteral("0012D001520001710000245002") + QStringLiteral("0000000000045075")
                          + QStringLiteral("0000000000345075") + QString(37, QLatin1Char(' '));
    const teste::RegistroFiscalLido r = LeitorDeRegistrosFiscais::ler(linha);
    EXPECT_EQ(r.data(QStringLiteral("Data")), QDate(2026, 3, 15));
    EXPECT_EQ(r.texto(QStringLiteral("NumeroDeSerie")), QStringLiteral("BE0123456789        "));
    EXPECT_EQ(r.inteiro(QStringLiteral("NumeroDaImpressora")), 1);
    EXPECT_EQ(r.inteiro(QStringLiteral("CupomInicial")), 1520);
    EXPECT_EQ(r.inteiro(QStringLiteral("CupomFinal")), 1710);
    EXPECT_EQ(r.inteiro(QStringLiteral("ContadorDeReducoes")), 245);
    EXPECT_EQ(r.inteiro(QStringLiteral("ContadorDeOperacoes")), 2);
    EXPECT_EQ(r.inteiro(QStringLiteral("VendaBruta")), 45075);
    EXPECT_EQ(r.escala(QStringLiteral("VendaBruta")), 100);
    EXPECT_EQ(r.inteiro(QStringLiteral("GrandeTotal")), 345075);
    EXPECT_THROW(r.texto(QStringLiteral("Produto")), std::invalid_argument);
    EXPECT_THROW(r.inteiro(QStringLiteral("NumeroDeSerie")), std::invalid_argument);

    const teste::RegistroFiscalLido q = LeitorDeRegistrosFiscais::ler(comCampo(QStringLiteral("88Q"),
                                                                                QStringLiteral("Quantidade"),
                                                                                QStringLiteral("-000000040000")));
    EXPECT_EQ(q.inteiro(QStringLiteral("Quantidade")), -40000);
    EXPECT_EQ(q.escala(QStringLiteral("Quantidade")), 1000);
    const teste::RegistroFiscalLido r60 =
        LeitorDeRegistrosFiscais::ler(comCampo(QStringLiteral("60R"), QStringLiteral("MesAno"), QStringLiteral("032026")));
    EXPECT_EQ(r60.data(QStringLiteral("MesAno")), QDate(2026, 3, 1));
}

TEST(LeitorDeRegistrosFiscais, UmTextoJuntaSuasLinhasComCrLfESemNenhumNoFim)
{
    const QString a = linhaValida(QStringLiteral("60M"));
    const QString b = linhaValida(QStringLiteral("88C"));
    EXPECT_TRUE(LeitorDeRegistrosFiscais::lerTexto(QString()).isEmpty());
    ASSERT_EQ(LeitorDeRegistrosFiscais::lerTexto(a + QStringLiteral("\r\n") + b).size(), 2);
    EXPECT_EQ(LeitorDeRegistrosFiscais::lerTexto(a + QStringLiteral("\r\n") + b)[1].tipo(), QStringLiteral("88C"));

    const struct {
        QString texto;
        const char* motivo;
    } recusados[] = {
        {a + QStringLiteral("\r\n"), "termina com CR LF"},
        {QStringLiteral("\r\n") + a, "começa com CR LF"},
        {a + QStringLiteral("\r\n\r\n") + b, "linha vazia"},
        {a + QStringLiteral("\n") + b, "CR LF"},
        {a + QStringLiteral("\r") + b, "CR LF"},
    };
    for (const auto& caso : recusados) {
        SCOPED_TRACE(caso.motivo);
        try {
            LeitorDeRegistrosFiscais::lerTexto(caso.texto);
            ADD_FAILURE() << "aceitou o texto";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(QString::fromStdString(e.what()).indexOf(QString::fromUtf8(caso.motivo)), -1) << e.what();
        }
    }
}

namespace {

// A record 90 with the given totals text from column 31.
QString registro90(const QString& totais)
{
    return comCampo(QStringLiteral("90"), QStringLiteral("Totais"), totais);
}

QByteArray arquivo(const QStringList& linhas)
{
    return (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

}  // namespace

TEST(LeitorDeRegistrosFiscais, UmArquivoNaOrdemComOsTotaisDasSuasLinhas)
{
    const QString r10 = linhaValida(QStringLiteral("10"));
    const QString r11 = linhaValida(QStringLiteral("11"));
    const QString r50 = linhaValida(QStringLiteral("50"));
    const QString r75 = linhaValida(QStringLiteral("75"));
    const QString m = linhaValida(QStringLiteral("60M"));
    const QString a = linhaValida(QStringLiteral("60A"));
    using Arquivo = LeitorDeRegistrosFiscais::Arquivo;
    const auto lidos = LeitorDeRegistrosFiscais::lerArquivo(
        arquivo({r10, r11, r50, r50, m, a, r75, registro90(QStringLiteral("500000000260000000027500000001990000000"
                                                                           "8"))}),
        Arquivo::Sintegra);
    EXPECT_EQ(LeitorDeRegistrosFiscais::totaisDoRegistro90(lidos.back()),
              (QList<QPair<QString, int64_t>>{{"50", 2}, {"60", 2}, {"75", 1}, {"99", 8}}));

    const struct {
        QByteArray bytes;
        Arquivo tipo;
        const char* motivo;
    } recusados[] = {
        {arquivo({r10, r11, r50, registro90(QStringLiteral("50000000029900000004"))}), Arquivo::Sintegra, "totais"},
        {arquivo({r10, r11, r50, registro90(QStringLiteral("50000000019900000005"))}), Arquivo::Sintegra, "totais"},
        {arquivo({r10, r11, r75, r50, registro90(QStringLiteral("50000000017500000001990000000"
                                                                "5"))}),
         Arquivo::Sintegra, "ordem"},
        {arquivo({r10, r11, a, registro90(QStringLiteral("60000000019900000004"))}), Arquivo::Sintegra, "ordem"},
        {arquivo({r10, r11, registro90(QStringLiteral("9900000003            x"))}), Arquivo::Sintegra, "brancos"},
        {arquivo({r10, r11, registro90(QStringLiteral("99000000039900000003"))}).chopped(2), Arquivo::Gam, "CR LF"},
        {arquivo({r10, r11, m, registro90(QStringLiteral("60000000019900000004"))}), Arquivo::Gam, "ordem"},
    };
    for (const auto& caso : recusados) {
        SCOPED_TRACE(caso.motivo);
        try {
            LeitorDeRegistrosFiscais::lerArquivo(caso.bytes, caso.tipo);
            ADD_FAILURE() << "aceitou o arquivo";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(QString::fromStdString(e.what()).indexOf(QString::fromUtf8(caso.motivo)), -1) << e.what();
        }
    }
}
