#pragma once

class Tabela;

// The sale items and the products in the layouts the first steps rebuild
// them into. Before those steps the tax codes were named with "Cd_" where
// the layouts say "No_", and the tax situation held two characters, not
// three: `prefixo` and the width give either form.
void colunasDoItemDoCupom(Tabela& tabela, int larguraSitTributaria, const char* prefixo = "No_");
void colunasDoItemDaNota(Tabela& tabela, int larguraSitTributaria, const char* prefixo = "No_");
void colunasDoProduto(Tabela& tabela, int larguraSitTributaria, const char* prefixo = "No_");

// Their keys, indexes and foreign keys under the names the steps give them.
void chavesDoItemDoCupom(Tabela& tabela);
void chavesDoItemDaNota(Tabela& tabela);
void chavesDoProduto(Tabela& tabela);

// The purchase-invoice items as the rebuild of stored version 323 lays them
// out, with their key, and their five foreign keys and five indexes apart.
void colunasDoItemDaNotaEntrada(Tabela& tabela);
void estrangeirasDoItemDaNotaEntrada(Tabela& tabela);
void indicesDoItemDaNotaEntrada(Tabela& tabela);
