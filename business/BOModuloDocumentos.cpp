#include "BOModuloDocumentos.h"

#include "DALModulo.h"
#include "DigitoModulo10.h"
#include "Erro.h"
#include "InscricaoEstadual.h"
#include "Modulo.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::vector<int> valores(const QString& digitos)
{
    std::vector<int> v;
    for (const QChar c : digitos)
        v.push_back(c.unicode() - u'0');
    return v;
}

QString retiraCaracteresEspeciais(const QString& texto)
{
    // Codes 32-57, 65-90 and 97-122 of the ANSI page; no other character
    // maps into them.
    const auto mantido = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 32 && u <= 57) || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    };
    QString resultado;
    std::ranges::copy_if(texto, std::back_inserter(resultado), mantido);
    return resultado;
}

uint8_t digitoVerificadorMod10(QString& texto)
{
    texto = DALModulo::RetiraCaracteresNaoNumericos(texto);
    return static_cast<uint8_t>(digitoModulo10(valores(texto), 1));
}

uint8_t digitoVerificadorMod11(QString& texto)
{
    texto = DALModulo::RetiraCaracteresNaoNumericos(texto);
    const std::vector<int> d = valores(texto);
    int soma = 0;
    int peso = 2;
    for (auto i = d.rbegin(); i != d.rend(); ++i) {
        soma += *i * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return static_cast<uint8_t>(resto < 2 ? 0 : 11 - resto);
}

QString retiraMarcadoCnpjCpf(const QString& texto)
{
    QString digitos;
    std::ranges::copy_if(texto, std::back_inserter(digitos), ehDigito);
    return digitos;
}

bool validarCnpj(const QString& texto)
{
    if (Modulo::semEspacos(texto).size() >= 255)
        throw Erro::doRuntime(ErroNumero::Overflow);
    QString digitos = retiraMarcadoCnpjCpf(texto);
    return digitos.size() == 14 && Modulo::ValidarCnpj(digitos);
}

bool validarCPF(const QString& texto)
{
    if (texto.size() > 255)
        throw Erro::doRuntime(ErroNumero::Overflow);
    const QString digitos = retiraMarcadoCnpjCpf(texto);
    if (digitos.size() > 14)
        return false;
    // Only the first eleven digits count; fewer than eleven never pass.
    QString onze = digitos.left(11);
    return Modulo::ValidarCPF(onze);
}

bool validarInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    if (inscricao.isEmpty() || uf.isEmpty())
        return false;
    // A São Paulo rural producer's registration is told apart by its "P".
    const bool produtorRural = uf.trimmed().compare(u"SP", Qt::CaseInsensitive) == 0
        && Modulo::semEspacos(inscricao).startsWith(u'P', Qt::CaseInsensitive);
    const QString digitos = DALModulo::RetiraCaracteresNaoNumericos(inscricao);
    const QString numero = produtorRural ? u'P' + digitos : digitos;
    return InscricaoEstadual::ConsisteInscricaoEstadual(numero, uf) == InscricaoEstadual::Valida;
}

template <class F>
auto rotina(const char* nome, F&& corpo)
{
    return relancarComFonte("BOModulo", nome, std::forward<F>(corpo));
}

}  // namespace

namespace BOModulo {

QString RetiraCaracteresEspeciais(const QString& texto)
{
    return rotina("RetiraCaracteresEspeciais", [&] { return retiraCaracteresEspeciais(texto); });
}

uint8_t DigitoVerificadorMod10(QString& texto)
{
    return rotina("DigitoVerificadorMod10", [&] { return digitoVerificadorMod10(texto); });
}

uint8_t DigitoVerificadorMod11(QString& texto)
{
    return rotina("DigitoVerificadorMod11", [&] { return digitoVerificadorMod11(texto); });
}

QString RetiraMarcadoCnpjCpf(const QString& texto)
{
    return rotina("RetiraMarcadoCnpjCpf", [&] { return retiraMarcadoCnpjCpf(texto); });
}

bool ValidarCnpj(const QString& texto)
{
    return rotina("ValidarCnpj", [&] { return validarCnpj(texto); });
}

bool ValidarCPF(const QString& texto)
{
    return rotina("ValidarCPF", [&] { return validarCPF(texto); });
}

bool ValidarInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    return rotina("ValidarInscricaoEstadual", [&] { return validarInscricaoEstadual(inscricao, uf); });
}

bool inscricaoDaEmpresaConfere(QString& Cd_IEstRg, const std::function<QString()>& siglaUF)
{
    const QString inscricao = Cd_IEstRg.trimmed();
    if (inscricao == QLatin1String("ISENTO"))
        return true;
    if (inscricao == QLatin1String("ISENTA")) {
        Cd_IEstRg = QStringLiteral("ISENTO");
        return true;
    }
    return ValidarInscricaoEstadual(Cd_IEstRg, siglaUF());
}

}  // namespace BOModulo
