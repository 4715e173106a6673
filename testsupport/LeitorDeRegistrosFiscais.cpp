#include "LeitorDeRegistrosFiscais.h"

#include <QHash>
#include <QRegularExpression>
#include <stdexcept>

namespace teste {

namespace {

[[noreturn]] void recusar(const QString& motivo)
{
    throw std::invalid_argument(motivo.toStdString());
}

CampoDeLeiaute constante(const char* nome, int inicio, const QString& valor)
{
    return {QLatin1String(nome), inicio, static_cast<int>(valor.size()), TipoDeCampo::Constante, valor, 0};
}

CampoDeLeiaute brancos(const char* nome, int inicio, int largura)
{
    return constante(nome, inicio, QString(largura, QLatin1Char(' ')));
}

CampoDeLeiaute zeros(const char* nome, int inicio, int largura)
{
    return constante(nome, inicio, QString(largura, QLatin1Char('0')));
}

CampoDeLeiaute digitos(const char* nome, int inicio, int largura)
{
    return {QLatin1String(nome), inicio, largura, TipoDeCampo::Digitos, {}, 0};
}

CampoDeLeiaute texto(const char* nome, int inicio, int largura)
{
    return {QLatin1String(nome), inicio, largura, TipoDeCampo::Texto, {}, 0};
}

CampoDeLeiaute data(const char* nome, int inicio)
{
    return {QLatin1String(nome), inicio, 8, TipoDeCampo::Data, {}, 0};
}

CampoDeLeiaute mesAno(const char* nome, int inicio)
{
    return {QLatin1String(nome), inicio, 6, TipoDeCampo::MesAno, {}, 0};
}

CampoDeLeiaute valor(const char* nome, int inicio, int largura, int escala)
{
    return {QLatin1String(nome), inicio, largura, TipoDeCampo::Valor, {}, escala};
}

CampoDeLeiaute dinheiro(const char* nome, int inicio, int largura)
{
    return valor(nome, inicio, largura, 100);
}

CampoDeLeiaute quantidade(const char* nome, int inicio, int largura)
{
    return valor(nome, inicio, largura, 1000);
}

struct Leiaute {
    int comprimento;
    QVector<CampoDeLeiaute> campos;
};

// Records 50 and 53 begin alike: the other party, the invoice and its CFOP.
QVector<CampoDeLeiaute> inicioDaNota(const QString& tipo)
{
    return {constante("Tipo", 1, tipo),  digitos("CnpjCpf", 3, 14), texto("InscricaoEstadual", 17, 14),
            data("Data", 31),            texto("UF", 39, 2),        digitos("Modelo", 41, 2),
            texto("Serie", 43, 3),       digitos("Numero", 46, 6),  digitos("Cfop", 52, 4),
            texto("Emitente", 56, 1)};
}

// The published layouts, field by field.
QHash<QString, Leiaute> leiautesPublicados()
{
    QHash<QString, Leiaute> l;
    l.insert(QStringLiteral("10"),
             {126,
              {constante("Tipo", 1, QStringLiteral("10")), texto("Cnpj", 3, 14), texto("InscricaoEstadual", 17, 14),
               texto("RazaoSocial", 31, 35), texto("Municipio", 66, 30), texto("UF", 96, 2), digitos("Fax", 98, 10),
               data("DataInicial", 108), data("DataFinal", 116), constante("Convenio", 124, QStringLiteral("3")),
               constante("Natureza", 125, QStringLiteral("3")), digitos("Finalidade", 126, 1)}});
    l.insert(QStringLiteral("11"),
             {126,
              {constante("Tipo", 1, QStringLiteral("11")), texto("Logradouro", 3, 34), digitos("Numero", 37, 5),
               texto("Complemento", 42, 22), texto("Bairro", 64, 15), digitos("Cep", 79, 8),
               texto("Contato", 87, 28), digitos("Telefone", 115, 12)}});
    // The totals are pairs of a type and its count from column 31, then
    // blanks; totaisDoRegistro90 reads them.
    l.insert(QStringLiteral("90"),
             {126,
              {constante("Tipo", 1, QStringLiteral("90")), texto("Cnpj", 3, 14), texto("InscricaoEstadual", 17, 14),
               texto("Totais", 31, 95), constante("NumeroDeRegistros90", 126, QStringLiteral("1"))}});
    l.insert(QStringLiteral("60M"),
             {126,
              {constante("Tipo", 1, QStringLiteral("60")), constante("Subtipo", 3, QStringLiteral("M")),
               data("Data", 4), texto("NumeroDeSerie", 12, 20), digitos("NumeroDaImpressora", 32, 3),
               constante("Modelo", 35, QStringLiteral("2D")), digitos("CupomInicial", 37, 6),
               digitos("CupomFinal", 43, 6), digitos("ContadorDeReducoes", 49, 6),
               digitos("ContadorDeOperacoes", 55, 3), dinheiro("VendaBruta", 58, 16),
               dinheiro("GrandeTotal", 74, 16), brancos("Brancos", 90, 37)}});
    l.insert(QStringLiteral("60A"),
             {126,
              {constante("Tipo", 1, QStringLiteral("60")), constante("Subtipo", 3, QStringLiteral("A")),
               data("Data", 4), texto("NumeroDeSerie", 12, 20), texto("Totalizador", 32, 4),
               dinheiro("Valor", 36, 12), brancos("Brancos", 48, 79)}});
    l.insert(QStringLiteral("60D"),
             {126,
              {constante("Tipo", 1, QStringLiteral("60")), constante("Subtipo", 3, QStringLiteral("D")),
               data("Data", 4), texto("NumeroDeSerie", 12, 20), texto("Produto", 32, 14),
               quantidade("Quantidade", 46, 13), dinheiro("Valor", 59, 16), dinheiro("BaseDeCalculo", 75, 16),
               texto("SituacaoTributaria", 91, 4), dinheiro("Icms", 95, 13), brancos("Brancos", 108, 19)}});
    l.insert(QStringLiteral("60I"),
             {126,
              {constante("Tipo", 1, QStringLiteral("60")), constante("Subtipo", 3, QStringLiteral("I")),
               data("Data", 4), texto("NumeroDeSerie", 12, 20), constante("Modelo", 32, QStringLiteral("2D")),
               digitos("Cupom", 34, 6), digitos("Item", 40, 3), texto("Produto", 43, 14),
               quantidade("Quantidade", 57, 13), quantidade("ValorUnitario", 70, 13),
               dinheiro("BaseDeCalculo", 83, 12), texto("SituacaoTributaria", 95, 4), dinheiro("Icms", 99, 12),
               brancos("Brancos", 111, 16)}});
    l.insert(QStringLiteral("60R"),
             {126,
              {constante("Tipo", 1, QStringLiteral("60")), constante("Subtipo", 3, QStringLiteral("R")),
               mesAno("MesAno", 4), texto("Produto", 10, 14), quantidade("Quantidade", 24, 13),
               dinheiro("Valor", 37, 16), dinheiro("BaseDeCalculo", 53, 16), texto("SituacaoTributaria", 69, 4),
               brancos("Brancos", 73, 54)}});
    l.insert(QStringLiteral("50"),
             {126,
              inicioDaNota(QStringLiteral("50"))
                  + QVector<CampoDeLeiaute>{dinheiro("ValorTotal", 57, 13), dinheiro("BaseDeCalculo", 70, 13),
                                            dinheiro("Icms", 83, 13), dinheiro("IsentaOuNaoTributada", 96, 13),
                                            dinheiro("Outras", 109, 13), dinheiro("Aliquota", 122, 4),
                                            texto("Situacao", 126, 1)}});
    l.insert(QStringLiteral("53"),
             {126,
              inicioDaNota(QStringLiteral("53"))
                  + QVector<CampoDeLeiaute>{dinheiro("BaseDeCalculoSt", 57, 13), dinheiro("IcmsRetido", 70, 13),
                                            dinheiro("DespesasAcessorias", 83, 13), texto("Situacao", 96, 1),
                                            brancos("CodigoDeAntecipacao", 97, 1), brancos("Brancos", 98, 29)}});
    l.insert(QStringLiteral("54"),
             {126,
              {constante("Tipo", 1, QStringLiteral("54")), digitos("CnpjCpf", 3, 14), digitos("Modelo", 17, 2),
               texto("Serie", 19, 3), digitos("Numero", 22, 6), digitos("Cfop", 28, 4), digitos("Cst", 32, 3),
               digitos("Item", 35, 3), texto("Produto", 38, 14), quantidade("Quantidade", 52, 11),
               dinheiro("ValorDoProduto", 63, 12), zeros("DescontoOuDespesas", 75, 12),
               dinheiro("BaseDeCalculo", 87, 12), dinheiro("BaseDeCalculoSt", 99, 12), dinheiro("Ipi", 111, 12),
               dinheiro("Aliquota", 123, 4)}});
    l.insert(QStringLiteral("74"),
             {126,
              {constante("Tipo", 1, QStringLiteral("74")), data("Data", 3), texto("Produto", 11, 14),
               quantidade("Quantidade", 25, 13), dinheiro("Valor", 38, 13),
               constante("CodigoDePosse", 51, QStringLiteral("1")), zeros("CnpjDoProprietario", 52, 14),
               brancos("InscricaoDoProprietario", 66, 14), texto("UFDoProprietario", 80, 2),
               brancos("Brancos", 82, 45)}});
    l.insert(QStringLiteral("75"),
             {126,
              {constante("Tipo", 1, QStringLiteral("75")), data("DataInicial", 3), data("DataFinal", 11),
               texto("Produto", 19, 14), brancos("Ncm", 33, 8), texto("Descricao", 41, 53), texto("Unidade", 94, 6),
               zeros("AliquotaIpi", 100, 5), dinheiro("AliquotaIcms", 105, 4), dinheiro("ReducaoDaBase", 109, 5),
               zeros("BaseDeCalculoSt", 114, 13)}});
    l.insert(QStringLiteral("88C"),
             {111,
              {constante("Tipo", 1, QStringLiteral("88C")), digitos("CnpjCpf", 4, 14), digitos("Modelo", 18, 2),
               texto("Serie", 20, 3), digitos("Numero", 23, 6), digitos("Cfop", 29, 4), digitos("Cst", 33, 3),
               digitos("Item", 36, 3), texto("Produto", 39, 14), quantidade("Quantidade", 53, 11),
               zeros("Valor1", 64, 12), zeros("Valor2", 76, 12), zeros("Valor3", 88, 12),
               brancos("Brancos", 100, 12)}});
    l.insert(QStringLiteral("88D"),
             {133,
              {constante("Tipo", 1, QStringLiteral("88D")), digitos("CnpjCpf", 4, 14),
               texto("InscricaoEstadual", 18, 14), data("DataDeEntradaOuEmissao", 32), texto("UF", 40, 2),
               digitos("Modelo", 42, 2), texto("Serie", 44, 3), digitos("Numero", 47, 6), digitos("Cfop", 53, 4),
               data("DataDeEmissao", 57), data("DataDeSaida", 65), brancos("Brancos", 73, 61)}});
    l.insert(QStringLiteral("88E"),
             {126,
              {constante("Tipo", 1, QStringLiteral("88E")), texto("Cnpj", 4, 14), texto("InscricaoEstadual", 18, 14),
               texto("Produto", 32, 14), texto("ProdutoSef", 46, 14), brancos("Brancos", 60, 67)}});
    l.insert(QStringLiteral("88Q"),
             {114,
              {constante("Tipo", 1, QStringLiteral("88Q")), data("Data", 4), texto("Produto", 12, 14),
               quantidade("Quantidade", 26, 13), dinheiro("Valor", 39, 13),
               constante("DigitoFixo", 52, QStringLiteral("1")), brancos("Brancos", 53, 62)}});
    l.insert(QStringLiteral("88T"),
             {134,
              {constante("Tipo", 1, QStringLiteral("88T")), digitos("CnpjDoEmitente", 4, 14),
               texto("InscricaoDoEmitente", 18, 14), data("DataDeEntrega", 32), texto("UFDoEmitente", 40, 2),
               digitos("Modelo", 42, 2), texto("Serie", 44, 3), digitos("Numero", 47, 6),
               constante("DigitoFixo", 53, QStringLiteral("1")), digitos("CnpjDoTransportador", 54, 14),
               texto("UFDoTransportador", 68, 2), texto("PlacaDoVeiculo1", 70, 7), texto("PlacaDoVeiculo2", 77, 7),
               brancos("CampoEmBranco", 84, 7), zeros("Zeros1", 91, 12), zeros("Zeros2", 103, 12),
               zeros("Zeros3", 115, 4), brancos("Brancos", 119, 16)}});
    return l;
}

// The fields of a layout must follow each other from position 1 to its
// last, so that a slip in the table itself shows at once.
QHash<QString, Leiaute> conferidos(QHash<QString, Leiaute> leiautes)
{
    for (auto it = leiautes.cbegin(); it != leiautes.cend(); ++it) {
        int proximo = 1;
        for (const CampoDeLeiaute& c : it->campos) {
            if (c.inicio != proximo)
                recusar(QStringLiteral("leiaute %1: o campo %2 começa em %3, não em %4")
                            .arg(it.key(), c.nome)
                            .arg(c.inicio)
                            .arg(proximo));
            proximo += c.largura;
        }
        if (proximo != it->comprimento + 1)
            recusar(QStringLiteral("leiaute %1: os campos somam %2 posições, não %3")
                        .arg(it.key())
                        .arg(proximo - 1)
                        .arg(it->comprimento));
    }
    return leiautes;
}

const QHash<QString, Leiaute>& leiautes()
{
    static const QHash<QString, Leiaute> todos = conferidos(leiautesPublicados());
    return todos;
}

const Leiaute& leiauteDe(const QString& tipo)
{
    const auto achado = leiautes().constFind(tipo);
    if (achado == leiautes().constEnd())
        recusar(QStringLiteral("registro de tipo desconhecido: \"%1\"").arg(tipo));
    return *achado;
}

bool soDigitos(const QString& s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !s.isEmpty();
}

bool imprimivel(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

bool valorMascarado(const QString& s)
{
    return soDigitos(s) || (s.startsWith(QLatin1Char('-')) && soDigitos(s.mid(1)));
}

bool dataReal(const QString& s)
{
    return soDigitos(s) && QDate::fromString(s, QStringLiteral("yyyyMMdd")).isValid();
}

bool mesReal(const QString& s)
{
    return soDigitos(s) && QDate::fromString(QStringLiteral("01") + s, QStringLiteral("ddMMyyyy")).isValid();
}

// Why the field's characters break its kind; empty when they do not.
QString defeito(const CampoDeLeiaute& c, const QString& s)
{
    switch (c.tipo) {
    case TipoDeCampo::Constante:
        return s == c.constante ? QString() : QStringLiteral("deveria ser \"%1\"").arg(c.constante);
    case TipoDeCampo::Digitos:
        return soDigitos(s) ? QString() : QStringLiteral("deveria ter só dígitos");
    case TipoDeCampo::Texto:
        return imprimivel(s) ? QString() : QStringLiteral("tem um caractere de controle");
    case TipoDeCampo::Data:
        return dataReal(s) ? QString() : QStringLiteral("não é uma data aaaammdd");
    case TipoDeCampo::MesAno:
        return mesReal(s) ? QString() : QStringLiteral("não é um mês mmaaaa");
    case TipoDeCampo::Valor:
        return valorMascarado(s) ? QString() : QStringLiteral("não é um valor mascarado");
    }
    return {};
}

}  // namespace

QString LeitorDeRegistrosFiscais::tipoDaLinha(const QString& linha)
{
    const QString tres = linha.left(3);
    return leiautes().contains(tres) ? tres : linha.left(2);
}

const QVector<CampoDeLeiaute>& LeitorDeRegistrosFiscais::leiaute(const QString& tipo)
{
    return leiauteDe(tipo).campos;
}

int LeitorDeRegistrosFiscais::comprimento(const QString& tipo)
{
    return leiauteDe(tipo).comprimento;
}

RegistroFiscalLido LeitorDeRegistrosFiscais::ler(const QString& linha)
{
    const QString tipo = tipoDaLinha(linha);
    const Leiaute& l = leiauteDe(tipo);
    if (linha.size() != l.comprimento)
        recusar(QStringLiteral("registro %1: a linha tem %2 caracteres, não %3: \"%4\"")
                    .arg(tipo)
                    .arg(linha.size())
                    .arg(l.comprimento)
                    .arg(linha));
    QHash<QString, CampoDeLeiaute> campos;
    for (const CampoDeLeiaute& c : l.campos) {
        const QString s = linha.mid(c.inicio - 1, c.largura);
        const QString motivo = defeito(c, s);
        if (!motivo.isEmpty())
            recusar(QStringLiteral("registro %1, campo %2 (posições %3 a %4) \"%5\" %6: \"%7\"")
                        .arg(tipo, c.nome)
                        .arg(c.inicio)
                        .arg(c.inicio + c.largura - 1)
                        .arg(s, motivo, linha));
        campos.insert(c.nome, c);
    }
    return RegistroFiscalLido(tipo, linha, campos);
}

QList<RegistroFiscalLido> LeitorDeRegistrosFiscais::lerTexto(const QString& texto)
{
    QList<RegistroFiscalLido> lidos;
    if (texto.isEmpty())
        return lidos;
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (linhas[i].isEmpty())
            recusar(i == 0 ? QStringLiteral("o texto começa com CR LF")
                           : i == linhas.size() - 1 ? QStringLiteral("o texto termina com CR LF")
                                                    : QStringLiteral("o texto tem uma linha vazia (%1)").arg(i + 1));
        if (linhas[i].contains(QLatin1Char('\r')) || linhas[i].contains(QLatin1Char('\n')))
            recusar(QStringLiteral("a linha %1 não é separada por CR LF").arg(i + 1));
        lidos.append(ler(linhas[i]));
    }
    return lidos;
}

QList<QPair<QString, int64_t>> LeitorDeRegistrosFiscais::totaisDoRegistro90(const RegistroFiscalLido& registro)
{
    const QString totais = registro.texto(QStringLiteral("Totais"));
    QList<QPair<QString, int64_t>> pares;
    qsizetype i = 0;
    for (; i + 10 <= totais.size() && totais.mid(i, 2) != QStringLiteral("  "); i += 10) {
        const QString tipo = totais.mid(i, 2);
        const QString quantidade = totais.mid(i + 2, 8);
        if (!soDigitos(tipo) || !soDigitos(quantidade))
            recusar(QStringLiteral("registro 90: o par \"%1\" na coluna %2 não é tipo e contagem")
                        .arg(totais.mid(i, 10))
                        .arg(31 + i));
        pares.append({tipo, quantidade.toLongLong()});
    }
    if (totais.mid(i).trimmed().size() != 0)
        recusar(QStringLiteral("registro 90: depois dos pares, \"%1\" em vez de brancos").arg(totais.mid(i)));
    if (pares.isEmpty() || pares.back().first != QStringLiteral("99"))
        recusar(QStringLiteral("registro 90: sem o par 99 no fim"));
    return pares;
}

namespace {

// The record types of a file in order, one letter-free token each.
QString sequencia(const QList<RegistroFiscalLido>& registros)
{
    QStringList tipos;
    for (const RegistroFiscalLido& r : registros)
        tipos << r.tipo();
    return tipos.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

// The type of a line as record 90 counts it.
QString tipoContado(const QString& tipo)
{
    return tipo.left(2);
}

void conferirTotais(const QList<RegistroFiscalLido>& registros, const QStringList& ordemDosPares)
{
    QHash<QString, int64_t> linhas;
    for (const RegistroFiscalLido& r : registros)
        if (r.tipo() != QStringLiteral("10") && r.tipo() != QStringLiteral("11") && r.tipo() != QStringLiteral("90"))
            ++linhas[tipoContado(r.tipo())];
    QList<QPair<QString, int64_t>> esperados;
    for (const QString& tipo : ordemDosPares)
        if (linhas.value(tipo) > 0)
            esperados.append({tipo, linhas.value(tipo)});
    esperados.append({QStringLiteral("99"), static_cast<int64_t>(registros.size())});
    const auto lidos = LeitorDeRegistrosFiscais::totaisDoRegistro90(registros.back());
    if (lidos != esperados) {
        QStringList a, b;
        for (const auto& [t, n] : lidos)
            a << QStringLiteral("%1=%2").arg(t, QString::number(n));
        for (const auto& [t, n] : esperados)
            b << QStringLiteral("%1=%2").arg(t, QString::number(n));
        recusar(QStringLiteral("registro 90: totais %1, as linhas dão %2").arg(a.join(' '), b.join(' ')));
    }
}

// 60A, 60D and 60I belong to the printer day of the 60M before them.
void conferirDiasDaImpressora(const QList<RegistroFiscalLido>& registros)
{
    const RegistroFiscalLido* mestre = nullptr;
    for (const RegistroFiscalLido& r : registros) {
        if (r.tipo() == QStringLiteral("60M"))
            mestre = &r;
        else if (r.tipo() == QStringLiteral("60A") || r.tipo() == QStringLiteral("60D")
                 || r.tipo() == QStringLiteral("60I"))
            if (r.texto(QStringLiteral("Data")) != mestre->texto(QStringLiteral("Data"))
                || r.texto(QStringLiteral("NumeroDeSerie")) != mestre->texto(QStringLiteral("NumeroDeSerie")))
                recusar(QStringLiteral("registro %1 fora do dia da impressora do 60M anterior: \"%2\"")
                            .arg(r.tipo(), r.linha()));
    }
}

}  // namespace

QList<RegistroFiscalLido> LeitorDeRegistrosFiscais::lerArquivo(const QByteArray& bytes, Arquivo arquivo)
{
    if (!bytes.endsWith("\r\n"))
        recusar(QStringLiteral("o arquivo não termina com CR LF"));
    // Windows-1252 agrees with Latin-1 outside 0x80 to 0x9F, which no file
    // of these tests holds; a byte there is refused rather than guessed.
    for (const char c : bytes)
        if (static_cast<uint8_t>(c) >= 0x80 && static_cast<uint8_t>(c) <= 0x9f)
            recusar(QStringLiteral("o byte 0x%1 não é lido aqui").arg(static_cast<uint8_t>(c), 2, 16));
    const QString texto = QString::fromLatin1(bytes);
    const QList<RegistroFiscalLido> registros = lerTexto(texto.chopped(2));
    const QString ordem = sequencia(registros);
    static const QRegularExpression sintegra(QStringLiteral(
        "^10 11 (50 )*(53 )*(54 )*(60M (60A )*(60D )*(60I )*)*(60R )*(74 )*(75 )*90 $"));
    static const QRegularExpression gam(
        QStringLiteral("^10 11 (50 )*(54 )*(75 )*((88C )*(88D )*(88T )*)*((88C )*(88D )*(88E )*(88Q )*(88T )*)90 $"));
    if (!(arquivo == Arquivo::Sintegra ? sintegra : gam).match(ordem).hasMatch())
        recusar(QStringLiteral("os registros fora da ordem do arquivo: %1").arg(ordem));
    conferirDiasDaImpressora(registros);
    conferirTotais(registros, arquivo == Arquivo::Sintegra
                                  ? QStringList{"50", "53", "54", "60", "74", "75"}
                                  : QStringList{"50", "53", "54", "60", "75", "88"});
    return registros;
}

}  // namespace teste
