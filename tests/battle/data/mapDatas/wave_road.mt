<?xml version="1.0" encoding="utf-8"?>
<mapData>
  <gridNum>5,9</gridNum>
  <gridSize>0,0</gridSize>
  <GridType>2_5=2:2_8=3</GridType>
  <roadPath>2_5=2_8,2_7,2_6,2_5</roadPath>
</mapData>
