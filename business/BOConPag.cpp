/*
 * Validates a payment condition: its key first, then, for edit types that write, the shape of its
 * billing periods. Each rule adds its own message to falhas, so one pass can report several broken
 * periods at once.
 */
#include "BOConPag.h"

#include "FalhasDeValidacao.h"

#include <algorithm>
#include <array>

BOConPag::BOConPag() : BO("BOConPag") {}

// The company always, the code but on insert (it is drawn then), the periods
// only when writing.
void BOConPag::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório codigo da pessoa usuaria"));
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && ObVO().Cd_ConPag == 0,
              QStringLiteral(") É obrigatório informar o código da condição de pagamento"));
    if (No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao)
        regrasDosPeriodos(falhas);
}

void BOConPag::regrasDosPeriodos(FalhasDeValidacao& falhas) const
{
    const VOConPag& c = ObVO();
    // Any other type but 0 skips the weekly and monthly tests below; the test that periods follow
    // one another still applies to it.
    const bool semanal = c.No_TipoFaturamento == 1;
    const bool mensal = c.No_TipoFaturamento == 2;
    const std::array<uint8_t, 5> de = {c.Qt_De1, c.Qt_De2, c.Qt_De3, c.Qt_De4, c.Qt_De5};
    const std::array<uint8_t, 5> a = {c.Qt_A1, c.Qt_A2, c.Qt_A3, c.Qt_A4, c.Qt_A5};
    static const char* const ordinais[] = {"segundo", "terceiro", "quarto", "quinto"};

    falhas.se(c.No_TipoFaturamento == 0, QStringLiteral(") É obrigatório informar o tipo de faturamento"));
    falhas.se(semanal && de[0] != 1,
              QStringLiteral(") Para períodos baseados em dias da semana o primeiro dia deverá ser sempre domingo"));
    // A start of 0 marks an unused period and is skipped. Monthly periods 1-10, 11-20 and 21-31
    // pass, as 11 is 10 + 1 and 21 is 20 + 1; a second start of 12 would be reported as "segundo",
    // the ordinal at n - 1.
    for (size_t n = 1; n < de.size(); ++n)
        falhas.se(de[n] != 0 && de[n] != a[n - 1] + 1,
                  QStringLiteral(") O inicio do %1 período deverá ser o ultimo dia do período anterior + 1")
                      .arg(QLatin1String(ordinais[n - 1])));
    falhas.se(mensal && de[0] != 1,
              QStringLiteral(") Para períodos baseados em dias do mês o faturamento deverá começar sempre pelo "
                             "dia primeiro"));
    // The closing day may stand in any of the five ends, because the last period in use need not
    // be the fifth: in the example above 31 is the third end.
    const auto terminaEm = [&](uint8_t dia) { return std::find(a.begin(), a.end(), dia) != a.end(); };
    falhas.se(semanal && !terminaEm(7),
              QStringLiteral(") Para períodos baseados em dias da semana o final do periodo deverá ser sempre sábado"));
    falhas.se(mensal && !terminaEm(31),
              QStringLiteral(") Para períodos baseados em dias do mês o final do período deverá ser sempre no dia 31"));
}
