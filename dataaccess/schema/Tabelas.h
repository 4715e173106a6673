#pragma once

class Catalogo;

// The system's tables, one function per group of tables, each in a file of
// its own (Tabelas<Grupo>.cpp) that declares its tables with
// `using namespace tipos;` and Catalogo::tabela. A new group adds its
// function here and to the list; the list's order is the declaration order,
// and a foreign key may point at a table of any group.
void declararTabelasSistema(Catalogo& c);
void declararTabelasNucleo(Catalogo& c);
void declararTabelasCadastrosGerais(Catalogo& c);
void declararTabelasEnderecos(Catalogo& c);
void declararTabelasPontosDeVenda(Catalogo& c);
void declararTabelasPessoas(Catalogo& c);
void declararTabelasProdutos(Catalogo& c);
void declararTabelasEstoqueConsolidado(Catalogo& c);
void declararTabelasFinanceiro(Catalogo& c);
void declararTabelasBombas(Catalogo& c);
void declararTabelasCupomFiscal(Catalogo& c);
void declararTabelasNotaFiscalSaida(Catalogo& c);
void declararTabelasImpressoraFiscal(Catalogo& c);
void declararTabelasClientes(Catalogo& c);
void declararTabelasVenda(Catalogo& c);
void declararTabelasCartoes(Catalogo& c);
void declararTabelasContasAPagar(Catalogo& c);
void declararTabelasRelatorios(Catalogo& c);
void declararTabelasLmc(Catalogo& c);
void declararTabelasLayOuts(Catalogo& c);
void declararTabelasNotasEntrada(Catalogo& c);
void declararTabelasCodigosDasNotas(Catalogo& c);
void declararTabelasCaixa(Catalogo& c);
void declararTabelasParametroLmc(Catalogo& c);
void declararTabelasContabilidade(Catalogo& c);
void declararTabelasPagamentos(Catalogo& c);
void declararTabelasFechamentoDiario(Catalogo& c);
void declararTabelasFinancas(Catalogo& c);

inline constexpr void (*gruposDeTabelas[])(Catalogo&) = {
    declararTabelasSistema,
    declararTabelasNucleo,
    declararTabelasCadastrosGerais,
    declararTabelasEnderecos,
    declararTabelasPontosDeVenda,
    declararTabelasPessoas,
    declararTabelasProdutos,
    declararTabelasEstoqueConsolidado,
    declararTabelasFinanceiro,
    declararTabelasBombas,
    declararTabelasCupomFiscal,
    declararTabelasNotaFiscalSaida,
    declararTabelasImpressoraFiscal,
    declararTabelasClientes,
    declararTabelasVenda,
    declararTabelasCartoes,
    declararTabelasContasAPagar,
    declararTabelasRelatorios,
    declararTabelasLmc,
    declararTabelasLayOuts,
    declararTabelasNotasEntrada,
    declararTabelasCodigosDasNotas,
    declararTabelasCaixa,
    declararTabelasParametroLmc,
    declararTabelasContabilidade,
    declararTabelasPagamentos,
    declararTabelasFechamentoDiario,
    declararTabelasFinancas,
};
